/*
 * Opens the data folder and holds an exclusive `flock` on its descriptor until that is closed.
 */
#include "platform/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/common/file_operations.h"
#include "platform/common/locations.h"

namespace ilyra {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error = CreatePrivateFolder(folder);
  if (!error) {
    // Close-on-exec keeps a program started from here from inheriting the descriptor, and the lock
    // with it.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) error.assign(errno, std::generic_category());
  }
  if (error) throw StartupError(fmt::format("The data folder {} can't be used: {}", folder.string(), error.message()));

  // A file system that has no locks is no reason not to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(descriptor);
    throw StartupError(fmt::format("The game is already running with the data folder {}", folder.string()));
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace ilyra
