/*
 * Cuts text into lines by the advances of its characters. Each paragraph, up to a newline, stays
 * one line if it fits; otherwise it is wrapped greedily, filling a line until a character
 * overflows and then going back to the last place where a break is allowed. Lines hold indices
 * into the whole text, while the break flags count from the paragraph's start.
 */
#include "platform/graphics/line_breaks.h"

#include <pango/pango.h>

#include <numeric>

#include "engine/core/strings.h"

namespace ilyra {
namespace {

// A text laid out again in its own width, rounded to whole units, must not wrap.
constexpr float kWidthTolerance = 0.5f;

bool IsSpace(char32_t character) { return character == U' ' || character == U'\t' || character == U'\u3000'; }
bool IsHangul(char32_t character) { return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL; }

// For each character, whether a line may begin with it.
std::vector<bool> FindOpportunities(std::u32string_view paragraph, const std::string& language) {
  std::u32string valid(paragraph);
  // Pango gets a null-terminated string and its attributes are matched by character index, so a
  // zero would end the text early and an invalid code point could shift the flags.
  for (char32_t& character : valid) {
    if (character == 0 || !g_unichar_validate(character)) character = U'\uFFFD';
  }
  std::vector<PangoLogAttr> attributes(valid.size() + 1);
  pango_get_log_attrs(EncodeUtf8(valid).c_str(), -1, -1, pango_language_from_string(language.c_str()),
                      attributes.data(), static_cast<int>(attributes.size()));

  std::vector<bool> mayBegin(valid.size());
  for (size_t i = 1; i < valid.size(); ++i) {
    const bool isInKoreanWord = !IsSpace(valid[i - 1]) && (IsHangul(valid[i - 1]) || IsHangul(valid[i]));
    mayBegin[i] = attributes[i].is_line_break && !isInKoreanWord;
  }
  return mayBegin;
}

TextLine Measure(std::span<const float> advances, size_t first, size_t end) {
  const std::span<const float> part = advances.subspan(first, end - first);
  return {first, end, std::accumulate(part.begin(), part.end(), 0.0f)};
}

void Wrap(std::u32string_view text, std::span<const float> advances, const TextLine& paragraph, float width,
          const std::string& language, std::vector<TextLine>& lines) {
  const std::vector<bool> mayBegin =
      FindOpportunities(text.substr(paragraph.first, paragraph.end - paragraph.first), language);
  for (size_t first = paragraph.first; first < paragraph.end;) {
    size_t next = first + 1;
    size_t lastOpportunity = first;
    for (float used = advances[first]; next < paragraph.end; ++next) {
      if (mayBegin[next - paragraph.first]) lastOpportunity = next;
      used += advances[next];
      // Spaces may hang over the edge. With a width of 10 and advances of 4, "ab cd" reaches 12 at
      // the space and stops at "c" with 16; "c" may begin a line, so this line is "ab".
      if (used > width && !IsSpace(text[next])) break;
    }
    // Without an opportunity the word is cut before the overflowing character. `next` is at least
    // first + 1, so even a very narrow width makes progress.
    if (next < paragraph.end && lastOpportunity > first) next = lastOpportunity;

    size_t end = next;
    while (end > first && IsSpace(text[end - 1])) --end;
    lines.push_back(Measure(advances, first, end));
    first = next;
  }
}

}  // namespace

void BreakLines(std::u32string_view text, std::span<const float> advances, float width, const std::string& language,
                std::vector<TextLine>& lines) {
  lines.clear();
  // `<=` gives an empty text, or the end after a final newline, an empty line of its own.
  for (size_t first = 0; first <= text.size();) {
    const TextLine paragraph = Measure(advances, first, std::min(text.find(U'\n', first), text.size()));
    if (width > 0 && paragraph.width > width + kWidthTolerance) {
      Wrap(text, advances, paragraph, width + kWidthTolerance, language, lines);
    } else {
      lines.push_back(paragraph);
    }
    first = paragraph.end + 1;
  }
}

}  // namespace ilyra
