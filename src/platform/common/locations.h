#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace ilyra {

// A reason why the game can't start, as one line for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Locations {
  // Later folders lie over earlier ones, file by file. The game's own content is not implied.
  std::vector<std::filesystem::path> contentFolders;
  std::filesystem::path dataFolder;
  // Empty for none.
  std::filesystem::path configFile;
};

std::filesystem::path ExecutableFolder();

// The game's own content: beside the executable, where an installation puts it, in the checkout that the executable
// was built in, or in the working directory. Throws `StartupError` when it is in none of these places.
std::filesystem::path GameContentFolder();

// $XDG_DATA_HOME/ilyra, which need not exist yet. Throws `StartupError` when the user has no home.
std::filesystem::path DefaultDataFolder();

}  // namespace ilyra
