#pragma once

#include <list>

#include "engine/host/web.h"
#include "platform/common/background_jobs.h"
#include "platform/common/bundles/bundle_index.h"
#include "platform/common/layered_assets.h"

namespace ilyra {

// Bundles as zip archives in a folder or on a web server. An archive is used only if it matches the index's SHA-256
// and holds nothing from outside its own folder. A bundle stays mounted while it, or one that depends on it, is wanted.
class ZipBundles : public Bundles {
 public:
  ZipBundles(MainLoopQueue& queue, BackgroundJobs& jobs, Web& web, LayeredAssets& assets, std::string localAddress);

  std::string LocalAddress() const override { return localAddress; }
  void OpenIndex(const std::string& newAddress, Done done) override;
  bool Has(std::string_view bundle) const override { return index.bundles.contains(bundle); }
  void Mount(const std::string& bundle, Done done) override;
  void Unmount(std::string_view bundle) override;

 private:
  struct Request {
    std::string bundle;
    BundleNames missing;
    Done done;
  };

  // Hands over null, after logging why, when the file can't be had.
  void Fetch(std::string_view file, size_t maxBytes, std::function<void(SharedBytes)> done);
  void Load(const std::string& bundle);
  void OnLoadEnded(const std::string& bundle, bool succeeded);
  void Answer(Done done, bool succeeded);
  void DropUnwanted();

  MainLoopQueue& queue;
  BackgroundJobs& jobs;
  Web& web;
  LayeredAssets& assets;
  std::string localAddress;

  std::string address;
  BundleIndex index;
  BundleNames wanted;
  BundleNames loading;
  std::list<Request> requests;
};

}  // namespace ilyra
