#include "platform/common/disk_files.h"

#include <vector>

#include "engine/core/log.h"

namespace ilyra {
namespace fs = std::filesystem;
namespace {

std::string CopyPrefix(std::string_view name) { return fmt::format("{}.kept-", name); }

// The game writes no symbolic links, so one in the data folder was put there by someone else and may lead anywhere.
// It is neither read nor copied, and what it leads to keeps its mode; the next write puts a file of the game's own in
// its place.
bool IsLink(const fs::path& path) {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path, error));
}

}  // namespace

DiskFiles::DiskFiles(fs::path folder, FileOperations& operations) : folder(std::move(folder)), operations(operations) {}

// A link that leads nowhere is there too, so that it is reported when it is read.
bool DiskFiles::Exists(std::string_view name) const {
  const auto path = PathOf(name);
  std::error_code error;
  return path && fs::exists(fs::symlink_status(*path, error));
}

std::optional<std::string> DiskFiles::Read(std::string_view name) const {
  if (!Exists(name)) return std::nullopt;
  if (IsLink(folder / name)) {
    Log::Error("Can't read {}: it is a symbolic link, which the game never makes; what it leads to is left alone",
               name);
    return std::nullopt;
  }
  // A file that an earlier version wrote for everyone to read is the player's alone from the first start that reads
  // it, and not only once it is next written.
  auto bytes = ReadPrivateFile(folder / name);
  if (!bytes) Log::Error("Can't read {}", name);
  return bytes;
}

bool DiskFiles::Replace(std::string_view name, std::string_view bytes) {
  const auto path = PathOf(name);
  if (!path) return false;
  const std::error_code error = ReplaceFile(*path, bytes, operations);
  if (error) Log::Error("Can't write {}: {}", name, error.message());
  writeErrors.insert_or_assign(std::string(name), error);
  return !error;
}

std::error_code DiskFiles::WriteError(std::string_view name) const {
  const auto found = writeErrors.find(name);
  return found == writeErrors.end() ? std::error_code() : found->second;
}

bool DiskFiles::Delete(std::string_view name) {
  const auto path = PathOf(name);
  if (!path) return false;
  std::error_code error;
  fs::remove(*path, error);
  if (error) Log::Error("Can't delete {}: {}", name, error.message());
  return !error;
}

std::optional<std::string> DiskFiles::SetAside(std::string_view name) {
  if (!Exists(name)) return std::nullopt;
  if (IsLink(folder / name)) {
    Log::Error("Can't keep a copy of {}: it is a symbolic link, which the game never makes", name);
    return std::nullopt;
  }
  // A pipe, a socket or a device holds no bytes to keep, and a second name of it would be no copy.
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(folder / name, error))) {
    Log::Error("Can't keep a copy of {}: it is no regular file, which the game never makes", name);
    return std::nullopt;
  }
  const std::optional<std::string> bytes = ReadPrivateFile(folder / name);
  std::string copy;
  for (int number = 1;; ++number) {
    copy = CopyPrefix(name) + std::to_string(number);
    if (!Exists(copy)) break;
    if (bytes && ReadPrivateFile(folder / copy) == bytes) return copy;
  }
  // A second name costs no room for the bytes and needs none of them read; a file system without such names gets a
  // copy. The file itself always stays where it is, for a start that comes before the next save.
  // A file that an earlier version wrote for everyone to read is the player's alone from now on, as is its copy. A
  // link made in its place meanwhile is given the second name itself, as `link` does, and keeps its target's mode.
  if (operations.Link(folder / name, folder / copy) == 0) {
    MakePrivate(folder / copy);
    return copy;
  }
  if (bytes && !ReplaceFile(folder / copy, *bytes, operations)) return copy;
  Log::Error("Can't keep a copy of {}", name);
  return std::nullopt;
}

void DiskFiles::DeleteSetAside(std::string_view name) {
  std::vector<std::string> copies;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    std::string file = entry->path().filename();
    if (file.starts_with(CopyPrefix(name))) copies.push_back(std::move(file));
  }
  for (const std::string& copy : copies) Delete(copy);
}

std::optional<fs::path> DiskFiles::PathOf(std::string_view name) const {
  constexpr std::string_view kForbidden("/\0", 2);
  if (name.empty() || name == "." || name == ".." || name.find_first_of(kForbidden) != std::string_view::npos) {
    Log::Error("\"{}\" is not a plain file name", name);
    return std::nullopt;
  }
  return folder / name;
}

}  // namespace ilyra
