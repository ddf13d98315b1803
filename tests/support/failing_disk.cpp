/*
 * Passes file calls on to the real ones, except that the one with the chosen number goes wrong.
 * Each call goes through `Next` first, which records it and decides its failure; `Write` acts that
 * out itself, and the other calls leave it to `Refuses`. A full disk and a death last beyond the
 * call that brought them. `openFiles` gives descriptors their names for the record and remembers
 * what is still to be closed.
 */
#include "support/failing_disk.h"

#include <unistd.h>

#include <cerrno>

namespace ilyra {
namespace fs = std::filesystem;
using Failure = FailingDisk::Failure;

std::string_view NameOf(Failure failure) {
  switch (failure) {
    case Failure::kNone:
      return "none";
    case Failure::kError:
      return "error";
    case Failure::kShortWrite:
      return "short write";
    case Failure::kInterrupted:
      return "interrupted";
    case Failure::kFullDisk:
      return "full disk";
    case Failure::kDeath:
      return "death";
  }
  return "?";
}

FailingDisk::~FailingDisk() {
  // Calls the system directly, because `Close` would throw once the process counts as dead.
  for (const auto& [descriptor, name] : openFiles) close(descriptor);
}

Failure FailingDisk::Next(std::string call) {
  if (isDead) throw Death();
  calls.push_back(std::move(call));
  // The call is already in the list, so numbers start at 1, and the default of 0 spoils none.
  const Failure spoiled = std::ssize(calls) == failing ? failure : Failure::kNone;
  isDead = spoiled == Failure::kDeath;
  isFull |= spoiled == Failure::kFullDisk;
  return spoiled;
}

// What is left of a call that is not a write: it fails, or the process ends before it.
static bool Refuses(Failure spoiled) {
  if (spoiled == Failure::kDeath) throw FailingDisk::Death();
  if (spoiled == Failure::kError) errno = EIO;
  if (spoiled == Failure::kInterrupted) errno = EINTR;
  return spoiled == Failure::kError || spoiled == Failure::kInterrupted;
}

int FailingDisk::Open(const fs::path& path, int flags) {
  const std::string name = path.filename();
  if (Refuses(Next("open " + name))) return -1;
  const int descriptor = FileOperations::Open(path, flags);
  // Only a descriptor that was really opened is kept, so the destructor closes no other.
  if (descriptor >= 0) openFiles[descriptor] = name;
  return descriptor;
}

ssize_t FailingDisk::Write(int descriptor, std::string_view bytes) {
  const bool wasFull = isFull;
  const Failure spoiled = Next("write " + openFiles[descriptor]);
  // Rounded down: 5 bytes give 2, and a single byte gives none.
  const auto half = bytes.substr(0, bytes.size() / 2);
  switch (spoiled) {
    case Failure::kError:
      errno = EIO;
      return -1;
    case Failure::kInterrupted:
      errno = EINTR;
      return -1;
    case Failure::kShortWrite:
      // Success with fewer bytes than asked for, so the caller has to write the rest itself.
      return FileOperations::Write(descriptor, bytes.substr(0, 1));
    case Failure::kFullDisk:
      return FileOperations::Write(descriptor, half);
    case Failure::kDeath:
      FileOperations::Write(descriptor, half);
      throw Death();
    case Failure::kNone:
      break;
  }
  if (wasFull) {
    errno = ENOSPC;
    return -1;
  }
  return FileOperations::Write(descriptor, bytes);
}

// Nothing reaches the platters: a test outlives no loss of power, and syncing would take most of its time.
int FailingDisk::Sync(int descriptor) {
  if (Refuses(Next("sync " + openFiles[descriptor]))) return -1;
  if (isFull) errno = ENOSPC;
  return isFull ? -1 : 0;
}

// The descriptor is released even when the call fails, as Linux does.
int FailingDisk::Close(int descriptor) {
  const Failure spoiled = Next("close " + openFiles[descriptor]);
  // Thrown before the entry is erased, so the destructor still closes the descriptor.
  if (spoiled == Failure::kDeath) throw Death();
  openFiles.erase(descriptor);
  const int closed = FileOperations::Close(descriptor);
  // Comes after the real close, so that the errno set here is the one the caller sees.
  return Refuses(spoiled) ? -1 : closed;
}

int FailingDisk::Rename(const fs::path& from, const fs::path& to) {
  if (Refuses(Next("rename " + from.filename().string() + " " + to.filename().string()))) return -1;
  return FileOperations::Rename(from, to);
}

int FailingDisk::Link(const fs::path& from, const fs::path& to) {
  if (Refuses(Next("link " + from.filename().string() + " " + to.filename().string()))) return -1;
  if (!canLink) errno = EPERM;
  return canLink ? FileOperations::Link(from, to) : -1;
}

}  // namespace ilyra
