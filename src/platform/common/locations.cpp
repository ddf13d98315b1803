/*
 * Works out where the executable is, then looks for the content near it and picks the data folder
 * from the environment.
 */
#include "platform/common/locations.h"

#include <fmt/core.h>

#include <cstdlib>

namespace ilyra {
namespace fs = std::filesystem;
namespace {

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

fs::path ExecutableFolder() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path GameContentFolder() {
  const fs::path bin = ExecutableFolder();
  std::error_code error;
  // The first root with a content/Table in it wins. For an executable in /usr/bin the second root
  // is /usr/share/ilyra.
  for (const fs::path& root : {bin, bin / "../share/ilyra", bin / "../../..", fs::current_path(error)}) {
    if (fs::is_directory(root / "content/Table", error)) return (root / "content").lexically_normal();
  }
  throw StartupError(fmt::format("The game's content folder is missing: expected {}", (bin / "content").string()));
}

fs::path DefaultDataFolder() {
  // An unset variable reads as empty, which is not absolute, so it is passed over like a relative
  // path.
  if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "ilyra";
  if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/ilyra";
  throw StartupError("There is no home folder to save in: name a folder with --data");
}

}  // namespace ilyra
