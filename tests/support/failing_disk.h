#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/common/file_operations.h"

namespace ilyra {

// The system calls of writing files, one of which goes wrong in a chosen way. Each call is numbered and named, so that
// a test can count the calls of a sound write and then spoil each in turn; a kind of failure that doesn't apply to the
// call spoils nothing.
class FailingDisk : public FileOperations {
 public:
  enum class Failure {
    kNone,
    // The call fails with EIO.
    kError,
    // A write takes a single byte, as it may.
    kShortWrite,
    // The call is interrupted by a signal before it has done anything.
    kInterrupted,
    // A write takes half of its bytes; from then on writes and syncs find no room.
    kFullDisk,
    // The process ends here, halfway through a write: `Death` is thrown now and by every later call.
    kDeath,
  };
  static constexpr Failure kFailures[] = {Failure::kError, Failure::kShortWrite, Failure::kInterrupted,
                                          Failure::kFullDisk, Failure::kDeath};
  struct Death {};

  FailingDisk() = default;
  FailingDisk(int failing, Failure failure) : failing(failing), failure(failure) {}
  // Closes what a death left open.
  ~FailingDisk() override;
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  int Open(const std::filesystem::path& path, int flags) override;
  ssize_t Write(int descriptor, std::string_view bytes) override;
  int Sync(int descriptor) override;
  int Close(int descriptor) override;
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int Link(const std::filesystem::path& from, const std::filesystem::path& to) override;

  // Without, every link fails with EPERM, as on file systems that have one name to a file.
  bool canLink = true;
  // Every call so far, as "open game.sav.tmp", "write game.sav.tmp", "rename game.sav.tmp game.sav" and so on.
  std::vector<std::string> calls;

 private:
  // Numbers and names the call, and tells how it is to go wrong.
  Failure Next(std::string call);

  int failing = 0;
  Failure failure = Failure::kNone;
  bool isFull = false;
  bool isDead = false;
  std::map<int, std::string> openFiles;
};

std::string_view NameOf(FailingDisk::Failure failure);

}  // namespace ilyra
