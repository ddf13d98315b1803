/*
 * Splits marked-up text into plain characters and the ranges that its tags style, in one pass from
 * left to right. Parse offers each bracketed piece to ApplyTag, and a piece that is refused stays
 * in the text. The parser holds the result and the open tags, so each call of ParseMarkup makes a
 * new one.
 */
#include "engine/render/markup.h"

#include "engine/core/strings.h"

namespace ilyra {
namespace {

class MarkupParser {
 public:
  StyledText Parse(std::string_view markup) {
    while (!markup.empty()) {
      // Stops at the next bracket of either kind, so in "<b <i>" the first "<" is plain text and
      // the tag after it still counts.
      const size_t close = markup.starts_with('<') ? markup.find_first_of("<>", 1) : markup.npos;
      if (close != markup.npos && markup[close] == '>' && ApplyTag(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
        continue;
      }
      // Searching from 1 takes at least one character, so a refused "<" can't hold up the loop.
      const std::string_view plain = markup.substr(0, markup.find('<', 1));
      result.characters += DecodeUtf8(plain);
      markup.remove_prefix(plain.size());
    }
    while (ApplyTag("/color") || ApplyTag("/i")) continue;
    return std::move(result);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    const int here = static_cast<int>(result.characters.size());
    if (tag == "lt") {
      result.characters += U'<';
    } else if (tag == "i") {
      // Only the outermost pair makes a range; pairs inside it are just counted.
      if (italicDepth++ == 0) result.italics.emplace_back(here, here);
    } else if (tag == "/i" && italicDepth > 0) {
      if (--italicDepth == 0) result.italics.back().second = here;
    } else if (tag == "/color" && !openColors.empty()) {
      result.colors[openColors.back()].end = here;
      openColors.pop_back();
    } else if (const auto color = tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt) {
      // Ranges are stored in the order they open, and the indices of the open ones form a stack,
      // so a closing tag ends the innermost.
      openColors.push_back(result.colors.size());
      result.colors.push_back({here, here, *color});
    } else {
      return false;
    }
    return true;
  }

  StyledText result;
  std::vector<size_t> openColors;
  int italicDepth = 0;
};

}  // namespace

StyledText ParseMarkup(std::string_view markup) { return MarkupParser().Parse(markup); }

std::string StripMarkup(std::string_view markup) { return EncodeUtf8(ParseMarkup(markup).characters); }

std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", "<lt>"); }

}  // namespace ilyra
