#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace ilyra {

// A text with its tags taken out. Ranges count characters, [first, second).
struct StyledText {
  struct ColorRange {
    int begin, end;
    Color color;
  };

  std::u32string characters;
  std::vector<std::pair<int, int>> italics;
  // A later range lies inside or after an earlier one.
  std::vector<ColorRange> colors;
};

// Knows <color=...>, <i>, their closing tags, and <lt> for a literal "<". Anything else is shown as it stands, and a
// tag that is left open lasts to the end.
StyledText ParseMarkup(std::string_view markup);
std::string StripMarkup(std::string_view markup);
// Makes a text that came from a player safe to put inside markup.
std::string EscapeMarkup(std::string_view text);

}  // namespace ilyra
