/*
 * Packs content folders into bundles and lists each one's size and archive name on standard
 * output. Log messages and errors go to standard error, so the listing can be piped by itself.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "platform/common/bundles/bundle_packer.h"
#include "platform/common/layered_assets.h"
#include "platform/common/locations.h"

int main(int argc, char** argv) {
  using namespace ilyra;
  std::vector<std::filesystem::path> folders;
  std::filesystem::path output = ExecutableFolder() / "bundles";
  CLI::App app("Packs content into one bundle for each top folder, with their index.");
  // Each folder needs its own `--content`; otherwise `--content a out` would take `out` as a
  // second folder instead of the output.
  app.add_option("--content", folders, "Content to pack, later over earlier (default: the game's own)")
      ->allow_extra_args(false);
  app.add_option("output", output, "The folder to write (default: where the game looks for local bundles)");
  CLI11_PARSE(app, argc, argv);

  const LogListener printer([](LogKind, std::string_view message) { fmt::print(stderr, "{}\n", message); });
  try {
    // Filled in after parsing, so that given folders replace the game's own.
    if (folders.empty()) folders.push_back(GameContentFolder());
    for (const auto& [name, entry] : PackBundles(LayeredAssets(folders), output).bundles) {
      fmt::print("{:>10} {}\n", entry.size, BundleIndex::ArchiveName(name));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
