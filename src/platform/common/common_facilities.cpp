/*
 * Builds the shared facilities in the order the struct declares them, so the configuration is
 * ready before the web and the bundles read their entries from it.
 */
#include "platform/common/common_facilities.h"

namespace ilyra {

CommonFacilities::CommonFacilities(const Locations& locations, const Clock& clock, FileOperations& operations)
    : config(locations.configFile),
      assets(locations.contentFolders),
      files(locations.dataFolder, operations),
      web(jobs, config.Get("certificateFile")),
      bundles(queue, jobs, web, assets, config.Get("bundleFolder", (ExecutableFolder() / "bundles").native())),
      analytics(locations.dataFolder, clock) {}

}  // namespace ilyra
