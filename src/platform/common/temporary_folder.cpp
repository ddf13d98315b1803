/*
 * Makes the folder when constructed and removes it when destroyed.
 */
#include "platform/common/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace ilyra {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "ilyra-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Can't make " + pattern);
  // `mkdtemp` has written the name it chose over the X's.
  folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code the removal reports failure without throwing from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace ilyra
