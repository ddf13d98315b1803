/*
 * Copies each logged message into `lines`, and errors into `errors` as well; whatever is still in
 * `errors` at destruction becomes a test failure.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace ilyra {
namespace {

auto Holds(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogCapture::LogCapture()
    : listener([this](LogKind kind, std::string_view message) {
        lines.emplace_back(message);
        if (kind == LogKind::Error) errors.emplace_back(message);
      }) {}

LogCapture::~LogCapture() {
  // Allowed texts are applied only here, which is how `Allow` covers errors logged before and
  // after it. Until then `TakeErrors` still returns them.
  for (const std::string& text : allowed) TakeError(text);
  for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error: " << error;
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(lines, Holds(text)));
}

bool LogCapture::TakeError(std::string_view text) { return std::erase_if(errors, Holds(text)) > 0; }

std::vector<std::string> LogCapture::TakeErrors() { return std::exchange(errors, {}); }

}  // namespace ilyra
