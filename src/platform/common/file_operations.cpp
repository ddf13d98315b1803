#include "platform/common/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace ilyra {
namespace fs = std::filesystem;
namespace {

// What the game writes is the player's alone: the save, the settings, e-mail addresses and tokens.
constexpr mode_t kNewFileMode = 0600;
constexpr mode_t kNewFolderMode = 0700;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int descriptor, std::string_view bytes, FileOperations& operations) {
  while (!bytes.empty()) {
    const ssize_t written = operations.Write(descriptor, bytes);
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return operations.Sync(descriptor) == 0 ? std::error_code() : LastError();
}

// Made afresh: what a write cut short left at the path may be open to others or lead elsewhere.
std::error_code WriteNewFile(const fs::path& path, std::string_view bytes, FileOperations& operations) {
  unlink(path.c_str());
  const int descriptor = operations.Open(path, O_WRONLY | O_CREAT | O_EXCL);
  if (descriptor < 0) return LastError();
  const std::error_code error = WriteAndSync(descriptor, bytes, operations);
  if (operations.Close(descriptor) != 0 && !error) return LastError();
  return error;
}

// Makes a rename last. It has happened whether or not this works, and some file systems can't do it.
void SyncFolder(const fs::path& folder, FileOperations& operations) {
  const int descriptor = operations.Open(folder, O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  operations.Sync(descriptor);
  operations.Close(descriptor);
}

}  // namespace

int FileOperations::Open(const fs::path& path, int flags) {
  return open(path.c_str(), flags | O_CLOEXEC, kNewFileMode);
}
ssize_t FileOperations::Write(int descriptor, std::string_view bytes) {
  return write(descriptor, bytes.data(), bytes.size());
}
int FileOperations::Sync(int descriptor) { return fsync(descriptor); }
int FileOperations::Close(int descriptor) { return close(descriptor); }
int FileOperations::Rename(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()); }
int FileOperations::Link(const fs::path& from, const fs::path& to) { return link(from.c_str(), to.c_str()); }

FileOperations& FileOperations::Real() {
  static FileOperations real;
  return real;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, FileOperations& operations) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error = CreatePrivateFolder(folder);
  if (error) return error;

  const fs::path temporary = path.string() + ".tmp";
  error = WriteNewFile(temporary, bytes, operations);
  if (!error && operations.Rename(temporary, path) != 0) error = LastError();
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  SyncFolder(folder, operations);
  return {};
}

std::error_code CreatePrivateFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return {};
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
  if (error) return error;
  if (mkdir(folder.c_str(), kNewFolderMode) != 0 && errno != EEXIST) return LastError();
  return {};
}

std::error_code MakePrivate(const fs::path& path) {
  std::error_code error;
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
  return error;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace ilyra
