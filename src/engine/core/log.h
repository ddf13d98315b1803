#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace ilyra {

enum class LogKind { Info, Warning, Error };

// Hears every log line for as long as it exists.
class LogListener {
 public:
  using Handler = std::function<void(LogKind kind, std::string_view message)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend class Log;
  Handler handler;
};

// Main loop only; a worker hands its message over through the `MainLoopQueue`.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogKind kind, std::string_view message);
};

// Runs game code for the engine. An exception that escapes is logged as "Exception in <where>: ..." and play goes on.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
  try {
    function();
  } catch (const std::exception& exception) {
    Log::Error("Exception in {}: {}", where, exception.what());
  }
}

}  // namespace ilyra
