#include "platform/common/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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
  const int descriptor = operations.Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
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

// With `O_NOFOLLOW` among the flags a symbolic link fails with ELOOP. Anything but a regular file fails at once with
// EINVAL, without waiting for a writer to a pipe.
int OpenRegularFile(const fs::path& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat facts {};
  if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    close(descriptor);
    errno = EINVAL;
    return -1;
  }
  return descriptor;
}

std::optional<std::string> ReadToEnd(int descriptor) {
  struct stat facts {};
  if (fstat(descriptor, &facts) != 0) return std::nullopt;
  std::string bytes(facts.st_size, '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t read = ::read(descriptor, bytes.data() + done, bytes.size() - done);
    if (read == 0) return std::nullopt;
    if (read > 0) {
      done += read;
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return bytes;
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
  // A file that its owner may only write needs no reading to have its mode changed.
  int descriptor = OpenRegularFile(path, O_RDONLY | O_NOFOLLOW);
  if (descriptor < 0 && errno == EACCES) descriptor = OpenRegularFile(path, O_WRONLY | O_NOFOLLOW);
  if (descriptor < 0) return LastError();
  const std::error_code error = fchmod(descriptor, kNewFileMode) == 0 ? std::error_code() : LastError();
  close(descriptor);
  return error;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const int descriptor = OpenRegularFile(path, O_RDONLY);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> bytes = ReadToEnd(descriptor);
  close(descriptor);
  return bytes;
}

std::optional<std::string> ReadPrivateFile(const fs::path& path) {
  const int descriptor = OpenRegularFile(path, O_RDONLY | O_NOFOLLOW);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> bytes = ReadToEnd(descriptor);
  if (bytes) fchmod(descriptor, kNewFileMode);
  close(descriptor);
  return bytes;
}

}  // namespace ilyra
