#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include "engine/host/clock.h"
#include "engine/host/service_directory.h"
#include "platform/common/configuration.h"
#include "tools/services/stand_in.h"

namespace ilyra {

// Finds services in the configuration, and starts the stand-in when one that has no address there is first asked for.
class ConfiguredDirectory : public ServiceDirectory {
 public:
  // With a seed, the stand-in's new users get ids that repeat from run to run.
  ConfiguredDirectory(const Configuration& config, std::filesystem::path dataFolder, const Clock& clock,
                      std::optional<uint64_t> userIdSeed)
      : config(config), dataFolder(std::move(dataFolder)), clock(clock), userIdSeed(userIdSeed) {}

  std::string AddressOf(OutsideService service) override;
  // Starts it if need be. Throws a `std::exception` when it can't start.
  stand_in::StandIn& standIn();

 private:
  const Configuration& config;
  std::filesystem::path dataFolder;
  const Clock& clock;
  std::optional<uint64_t> userIdSeed;
  // The game's clock as of the latest request. The stand-in's threads may not read the clock itself.
  std::atomic<int64_t> unixSeconds = 0;
  std::unique_ptr<stand_in::StandIn> running;
};

}  // namespace ilyra
