#pragma once

#include "engine/host/main_loop_queue.h"
#include "platform/common/background_jobs.h"
#include "platform/common/bundles/zip_bundles.h"
#include "platform/common/configuration.h"
#include "platform/common/curl_web.h"
#include "platform/common/disk_files.h"
#include "platform/common/file_analytics.h"
#include "platform/common/json_settings.h"
#include "platform/common/layered_assets.h"
#include "platform/common/locations.h"

namespace ilyra {

// The facilities that are the same with and without a window. It reads two entries of the configuration:
// "bundleFolder" (default: "bundles" beside the executable) and "certificateFile" (default: the system's authorities).
struct CommonFacilities {
  // Throws `StartupError`, before it has touched the data folder, for a missing content folder or a bad configuration.
  CommonFacilities(const Locations& locations, const Clock& clock, FileOperations& operations = FileOperations::Real());

  MainLoopQueue queue;
  BackgroundJobs jobs{queue};
  Configuration config;
  LayeredAssets assets;
  DiskFiles files;
  JsonSettings settings{files};
  CurlWeb web;
  ZipBundles bundles;
  FileAnalytics analytics;
};

}  // namespace ilyra
