// The list of bundles that lies beside their archives, wherever the content is fetched from.
#include "fuzz/fuzz_input.h"
#include "platform/common/bundles/bundle_index.h"

using namespace ilyra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<BundleIndex> index = BundleIndex::Parse(fuzz::AsText(data, size));
  if (!index) return 0;

  // The first text written is the one compared with, not the input, so input that spells the same
  // index differently still passes.
  const std::string written = index->ToText();
  const std::optional<BundleIndex> again = BundleIndex::Parse(written);
  fuzz::Expect(again && again->ToText() == written, "an index reads back as it was written");

  for (const auto& [name, entry] : index->bundles) {
    const BundleNames needed = index->WithDependencies({name});
    fuzz::Expect(needed.contains(name), "a bundle needs itself");
    // Only direct dependencies are looked for here.
    for (const std::string& dependency : entry.dependencies) {
      fuzz::Expect(needed.contains(dependency), "a bundle needs what it depends on");
    }
    // The archive's path is built under a folder named after the bundle, and BundleOf has to find
    // that same name from it.
    fuzz::Expect(BundleOf(name + "/" + BundleIndex::ArchiveName(name)) == name, "a bundle's files lie in its folder");
  }
  return 0;
}
