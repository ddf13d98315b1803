#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace ilyra::play {

// All that a run prints: the log for as long as this exists, and whatever else is added. Each line starts with a letter
// that tells its kind.
class Transcript {
 public:
  using Printer = std::function<void(std::string_view line)>;

  explicit Transcript(Printer printer = {});

  // A line break within the text is printed as \n.
  void Add(char kind, std::string_view text);
  // Whether a line after that of the last match holds the text. If so, it is the last match from now on.
  bool FindNext(std::string_view text);
  // Later searches look only at lines added after this.
  void ForgetLines();

 private:
  Printer printer;
  // The lines after the last match, and how much of them is known not to hold `sought`.
  std::string unmatched;
  std::string sought;
  size_t searched = 0;
  LogListener listener;
};

}  // namespace ilyra::play
