#include "platform/online/configured_directory.h"

#include "engine/core/log.h"

namespace ilyra {
namespace {

struct Names {
  std::string_view configKey;
  std::string_view standInPath;
};

Names NamesOf(OutsideService service) {
  switch (service) {
    case OutsideService::CloudAuth:
      return {"cloudAuthUrl", stand_in::kAuthPath};
    case OutsideService::CloudDatabase:
      return {"cloudDatabaseUrl", stand_in::kDatabasePath};
    case OutsideService::Ranking:
      return {"rankingUrl", stand_in::kRankingPath};
  }
}

}  // namespace

std::string ConfiguredDirectory::AddressOf(OutsideService service) {
  if (const std::string address = config.Get(NamesOf(service).configKey); !address.empty()) {
    return address.ends_with('/') ? address : address + '/';
  }
  try {
    return standIn().Address(NamesOf(service).standInPath);
  } catch (const std::exception& error) {
    Log::Error("The local services can't start: {}", error.what());
    return "";
  }
}

stand_in::StandIn& ConfiguredDirectory::standIn() {
  unixSeconds = ToUnixSeconds(clock.UtcNow());
  if (!running) {
    auto started = std::make_unique<stand_in::StandIn>(
        stand_in::Options{.file = config.Get("standInFile", (dataFolder / "services.db").native()),
                          .unixSeconds = [this] { return unixSeconds.load(); },
                          .isPrivate = true,
                          .userIdSeed = userIdSeed});
    started->Seed(config.Get("standInSeed", "{}"));
    // Kept only once seeding has succeeded; after an exception `running` stays null and the next
    // request tries again.
    running = std::move(started);
  }
  return *running;
}

}  // namespace ilyra
