/*
 * Fetches the bundle index and archives, and mounts a bundle together with all it depends on.
 * Mounting records a request with the names still missing and starts a load for each. A load
 * fetches the archive, checks and unpacks it in a background job, mounts the files and then
 * reports its end, which settles the waiting requests. What stays mounted follows from two things:
 * the bundles wanted and the requests still open.
 */
#include "platform/common/bundles/zip_bundles.h"

#include "platform/common/bundles/archive.h"
#include "platform/common/file_operations.h"

namespace ilyra {
namespace {

constexpr size_t kMaxIndexBytes = 1 << 20;
constexpr float kDownloadTimeoutSeconds = 300;

// An empty `error` means success; otherwise `files` is empty.
struct Unpacked {
  std::vector<AssetFile> files;
  std::string error;
};

// Runs in a background job, so it works on its arguments alone. The hash comes first, so that
// bytes other than those the index describes never reach the zip reader.
Unpacked Unpack(const std::string& bundle, std::string_view archive, const std::string& sha256) {
  if (Sha256(archive) != sha256) return {.error = "it does not match the index's SHA-256"};
  auto files = Unzip(archive, BundleIndex::kMaxBundleBytes);
  if (!files) return {.error = "the archive is broken"};
  for (const AssetFile& file : *files) {
    // `BundleOf` looks only at the first folder, so "ui/../art/star.png" would count as part of
    // "ui" without the second test.
    if (BundleOf(file.name) != bundle || file.name.find("/../") != std::string::npos) {
      return {.error = file.name + " lies outside its folder"};
    }
  }
  return {std::move(*files)};
}

}  // namespace

ZipBundles::ZipBundles(MainLoopQueue& queue, BackgroundJobs& jobs, Web& web, LayeredAssets& assets,
                       std::string localAddress)
    : queue(queue), jobs(jobs), web(web), assets(assets), localAddress(std::move(localAddress)) {}

void ZipBundles::OpenIndex(const std::string& newAddress, Done done) {
  address = newAddress.ends_with('/') ? newAddress : newAddress + '/';
  Fetch(BundleIndex::kFileName, kMaxIndexBytes, [this, done = std::move(done)](const SharedBytes& text) {
    if (!text) return done(false);
    std::optional<BundleIndex> parsed = BundleIndex::Parse(*text);
    if (parsed) {
      // The index is replaced only by one that has parsed in full; a damaged text leaves the
      // former one in place.
      index = std::move(*parsed);
    } else {
      Log::Error("The bundle index at {} is damaged", address);
    }
    // Moving the value out leaves the optional filled, so this still tells whether parsing
    // succeeded.
    done(parsed.has_value());
  });
}

// If "ui" needs "art" and "widgets" and "art" is mounted, the request waits for "ui" and
// "widgets". One with nothing to wait for is answered through the queue too, not from inside this
// call.
void ZipBundles::Mount(const std::string& bundle, Done done) {
  if (!Has(bundle)) return Answer(std::move(done), false);
  BundleNames missing = index.WithDependencies({bundle});
  std::erase_if(missing, [this](const std::string& name) { return assets.IsMounted(name); });
  if (missing.empty()) {
    wanted.insert(bundle);
    return Answer(std::move(done), true);
  }
  // The request is recorded after the loads start, so `Fetch` must not answer before it returns:
  // `OnLoadEnded` would not find the request.
  for (const std::string& name : missing) Load(name);
  requests.push_back({bundle, std::move(missing), std::move(done)});
}

void ZipBundles::Unmount(std::string_view bundle) {
  wanted.erase(std::string(bundle));
  DropUnwanted();
}

void ZipBundles::Fetch(std::string_view file, size_t maxBytes, std::function<void(SharedBytes)> done) {
  const std::string location = address + std::string(file);
  // Both branches below end here: a local file is reported like a web answer with status 200. The
  // address is copied because the answer comes after this call has returned.
  auto onAnswer = [location, done = std::move(done)](const WebResponse& answer) {
    if (answer.IsSuccess()) return done(std::make_shared<const std::string>(answer.body));
    Log::Error("Can't fetch {}: {}", location,
               answer.IsNetworkError() ? answer.error : fmt::format("status {}", answer.status));
    done(nullptr);
  };
  if (location.find("://") != std::string::npos) {
    web.Send({.url = location, .timeoutSeconds = kDownloadTimeoutSeconds, .maxAnswerBytes = maxBytes},
             std::move(onAnswer));
    return;
  }
  jobs.Run<WebResponse>(
      [location](const BackgroundJobs::StopFlag&) -> WebResponse {
        std::optional<std::string> bytes = ReadFile(location);
        if (!bytes) return {.error = "the file can't be read"};
        return {.status = 200, .body = std::move(*bytes)};
      },
      std::move(onAnswer));
}

void ZipBundles::Load(const std::string& bundle) {
  // Two requests may share a dependency. The second starts no load of its own and is settled by
  // the first one's end.
  if (!loading.insert(bundle).second) return;
  // `at` throws for an unlisted name; those passed here come from `WithDependencies`, which gives
  // only listed ones.
  const BundleEntry& entry = index.bundles.at(bundle);
  Fetch(BundleIndex::ArchiveName(bundle), entry.size,
        [this, bundle, sha256 = entry.sha256](const SharedBytes& archive) {
          if (!archive) return OnLoadEnded(bundle, false);
          // The copied pointer keeps the archive's bytes alive until the job has run.
          jobs.Run<Unpacked>([=](const BackgroundJobs::StopFlag&) { return Unpack(bundle, *archive, sha256); },
                             [this, bundle](const Unpacked& unpacked) {
                               if (unpacked.error.empty()) {
                                 // Mounting must come before `OnLoadEnded`, which may report
                                 // success to those waiting.
                                 assets.Mount(bundle, unpacked.files);
                               } else {
                                 Log::Error("The bundle {} is refused: {}", bundle, unpacked.error);
                               }
                               OnLoadEnded(bundle, unpacked.error.empty());
                             });
        });
}

void ZipBundles::OnLoadEnded(const std::string& bundle, bool succeeded) {
  loading.erase(bundle);
  for (auto request = requests.begin(); request != requests.end();) {
    const bool wasWaiting = request->missing.erase(bundle) > 0;
    // A success settles a request only when nothing else is missing: {ui, widgets} becomes {ui}
    // and waits on. A failure settles it at once, even while its other bundles are still loading.
    if (!wasWaiting || (succeeded && !request->missing.empty())) {
      ++request;
      continue;
    }
    if (succeeded) wanted.insert(request->bundle);
    Answer(std::move(request->done), succeeded);
    request = requests.erase(request);
  }
  // Runs once settled requests are gone, so bundles mounted for a failed request, or arriving
  // after it failed, are dropped unless something else needs them.
  DropUnwanted();
}

void ZipBundles::Answer(Done done, bool succeeded) {
  queue.Post([done = std::move(done), succeeded] { done(succeeded); });
}

void ZipBundles::DropUnwanted() {
  BundleNames roots = wanted;
  // Open requests count as well, or the dependencies already mounted for them would be dropped
  // while the rest still load.
  for (const Request& request : requests) roots.insert(request.bundle);
  const BundleNames needed = index.WithDependencies(roots);
  for (const auto& [name, entry] : index.bundles) {
    // This covers all listed bundles that nothing needs, whether or not they were mounted.
    if (!needed.contains(name)) assets.Unmount(name);
  }
}

}  // namespace ilyra
