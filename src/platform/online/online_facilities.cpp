/*
 * Passes the configuration to the directory, the sign-in and the ads, the keyring to the sign-in,
 * and the rest to the directory.
 */
#include "platform/online/online_facilities.h"

namespace ilyra {

OnlineFacilities::OnlineFacilities(const Configuration& config, const std::filesystem::path& dataFolder,
                                   const Clock& clock, Keyring& keyring, std::optional<uint64_t> userIdSeed)
    : directory(config, dataFolder, clock, userIdSeed), signIn(config, keyring), ads(config) {}

}  // namespace ilyra
