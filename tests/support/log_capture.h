#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace ilyra {

// Keeps what is logged while it exists. An error that the test never takes fails the test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // Whether a line of any kind holds the text.
  bool Has(std::string_view text) const { return Count(text) > 0; }
  int Count(std::string_view text) const;
  // Whether an error holds the text. All that do are thereby expected.
  bool TakeError(std::string_view text);
  // The errors so far, which are thereby expected.
  std::vector<std::string> TakeErrors();
  // Expects errors that hold the text, past and future, without requiring any.
  void Allow(std::string text) { allowed.push_back(std::move(text)); }
  // Forgets the lines so far, but not that there were errors.
  void Clear() { lines.clear(); }

 private:
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  std::vector<std::string> allowed;
  LogListener listener;
};

}  // namespace ilyra
