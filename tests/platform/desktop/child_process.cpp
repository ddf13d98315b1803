/*
 * Starts a program whose output goes to a file in a temporary folder, and lets a test signal it,
 * wait for it and read what it printed. A pid of 0 means that there is nothing left to signal or
 * wait for.
 */
#include "platform/desktop/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/common/file_operations.h"
#include "platform/desktop/patience.h"

namespace ilyra {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
  // A program that outlasts Wait after SIGTERM is killed in the second round; for one already gone
  // the calls do nothing.
  for (const int signal : {SIGTERM, SIGKILL}) {
    Signal(signal);
    Wait();
  }
}

void ChildProcess::Signal(int signal) const {
  if (pid > 0) kill(pid, signal);
}

std::optional<int> ChildProcess::Wait() {
  int status = 0;
  if (pid <= 0 || !Eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; })) return std::nullopt;
  // Once reaped, the number may be given to another process, which must not get our signals.
  pid = 0;
  return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::string ChildProcess::Output() const { return ReadFile(outputFile).value_or(""); }

}  // namespace ilyra
