#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace ilyra {

// What the game has asked of the world outside, one line for each: "sound btn_click", "url https://...".
class HostRecorder {
 public:
  template <class... Args>
  void Record(fmt::format_string<Args...> format, Args&&... args) {
    std::string line = fmt::format(format, std::forward<Args>(args)...);
    if (listener) return listener(line);
    lines.push_back(std::move(line));
  }

  // While there is a listener, lines go to it and are not kept.
  std::function<void(std::string_view line)> listener;
  std::vector<std::string> lines;
};

}  // namespace ilyra
