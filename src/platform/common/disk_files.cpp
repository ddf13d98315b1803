#include "platform/common/disk_files.h"

#include <vector>

#include "engine/core/log.h"

namespace ilyra {
namespace fs = std::filesystem;
namespace {

std::string CopyPrefix(std::string_view name) { return fmt::format("{}.kept-", name); }

}  // namespace

DiskFiles::DiskFiles(fs::path folder, FileOperations& operations) : folder(std::move(folder)), operations(operations) {}

bool DiskFiles::Exists(std::string_view name) const {
  const auto path = PathOf(name);
  std::error_code error;
  return path && fs::exists(*path, error);
}

std::optional<std::string> DiskFiles::Read(std::string_view name) const {
  if (!Exists(name)) return std::nullopt;
  auto bytes = ReadFile(folder / name);
  if (!bytes) Log::Error("Can't read {}", name);
  // A file that an earlier version wrote for everyone to read is the player's alone from the first start that reads
  // it, and not only once it is next written.
  if (bytes) MakePrivate(folder / name);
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
  const std::optional<std::string> bytes = ReadFile(folder / name);
  std::string copy;
  for (int number = 1;; ++number) {
    copy = CopyPrefix(name) + std::to_string(number);
    if (!Exists(copy)) break;
    if (bytes && ReadFile(folder / copy) == bytes) return copy;
  }
  // A second name costs no room for the bytes and needs none of them read; a file system without such names gets a
  // copy. The file itself always stays where it is, for a start that comes before the next save.
  // A file that an earlier version wrote for everyone to read is the player's alone from now on, as is its copy.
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
