#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/temporary_folder.h"

namespace ilyra {

// A program started by a test. It is ended with the test if it is still running.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();

  void Signal(int signal) const;
  // Its exit status, or nothing when it was killed or doesn't end.
  std::optional<int> Wait();
  // Standard output and standard error so far.
  std::string Output() const;

 private:
  TemporaryFolder folder;
  const std::filesystem::path outputFile = folder.path() / "output";
  pid_t pid = 0;
};

}  // namespace ilyra
