#pragma once

#include <filesystem>

namespace ilyra {

// Keeps a second copy of the game from writing over this one's save. The lock is on the folder itself and ends with
// the process, however that ends, so it leaves nothing behind.
class DataFolderLock {
 public:
  // Makes the folder if need be. Throws `StartupError` when it can't be used or another copy has it.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor = -1;
};

}  // namespace ilyra
