// The tuning constants that the content may set.
#include "fuzz/fuzz_input.h"
#include "game/data/ilyra_define_asset.h"

using namespace ilyra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const IlyraDefineAsset constants = IlyraDefineAsset::Parse(fuzz::AsText(data, size));
  // The game divides by these.
  fuzz::Expect(constants.fairyDropSpNum >= 1 && constants.bpMax >= 1 && constants.bpRecoverTime >= 1,
               "the divisors stay positive");
  return 0;
}
