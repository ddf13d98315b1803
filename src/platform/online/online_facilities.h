#pragma once

#include "platform/online/configured_directory.h"
#include "platform/online/local_ads.h"
#include "platform/online/local_social.h"
#include "platform/online/rest_cloud_database.h"
#include "platform/online/sign_in/account_sign_in.h"

namespace ilyra {

// The clients of the outside services, which are the same with and without a window. None of them opens a file or a
// socket before it is first used, and they work only while an engine runs. See docs/services.md.
struct OnlineFacilities {
  // See `ConfiguredDirectory` for the seed.
  OnlineFacilities(const Configuration& config, const std::filesystem::path& dataFolder, const Clock& clock,
                   Keyring& keyring, std::optional<uint64_t> userIdSeed = std::nullopt);

  ConfiguredDirectory directory;
  AccountSignIn signIn;
  RestCloudAuth cloudAuth;
  RestCloudDatabase cloudDatabase{cloudAuth};
  LocalAds ads;
  LocalSocial social;
};

}  // namespace ilyra
