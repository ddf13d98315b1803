#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ilyra {

// The characters [first, end) of a text.
struct TextLine {
  size_t first = 0;
  size_t end = 0;
  float width = 0;
};

// Cuts a text into lines at its line breaks and, unless `width` is 0, wherever it would grow wider. Lines wrap by the
// Unicode rules, except that Korean words stay whole; a word that is wider than a line is cut. The spaces at which a
// line wraps belong to no line.
void BreakLines(std::u32string_view text, std::span<const float> advances, float width, const std::string& language,
                std::vector<TextLine>& lines);

}  // namespace ilyra
