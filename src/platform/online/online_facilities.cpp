#include "platform/online/online_facilities.h"

namespace ilyra {

OnlineFacilities::OnlineFacilities(const Configuration& config, const std::filesystem::path& dataFolder,
                                   const Clock& clock, Keyring& keyring)
    : directory(config, dataFolder, clock), signIn(config, keyring), ads(config) {}

}  // namespace ilyra
