#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ilyra {

// The system calls that writing a file is made of, so that a test can make each of them fail. They return what the
// calls return and leave the reason in `errno`.
class FileOperations {
 public:
  virtual ~FileOperations() = default;
  virtual int Open(const std::filesystem::path& path, int flags);
  virtual ssize_t Write(int descriptor, std::string_view bytes);
  virtual int Sync(int descriptor);
  virtual int Close(int descriptor);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // A second name for the same file, as `link` gives; it needs no room for the file's bytes.
  virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to);

  static FileOperations& Real();
};

// Writes a temporary file beside the target, syncs it and renames it, so that after a failure or a loss of power the
// target is either wholly old or wholly new. Makes the folder if need be.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          FileOperations& operations = FileOperations::Real());

// Makes the folder, if it is missing, readable by its owner alone; the folders above it are made as usual.
[[nodiscard]] std::error_code CreatePrivateFolder(const std::filesystem::path& folder);
// Leaves the file readable and writable by its owner alone. A symbolic link is left as it is, and so is what it leads
// to: the error is ELOOP.
std::error_code MakePrivate(const std::filesystem::path& path);

// Nothing when it is missing, no regular file, or can't be read to its end. A symbolic link is followed.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The same for a file that the game wrote itself, and so never a symbolic link: a link is not followed but gives
// nothing. What is read is left readable by its owner alone, as if `MakePrivate` had been called.
std::optional<std::string> ReadPrivateFile(const std::filesystem::path& path);

}  // namespace ilyra
