/*
 * Moves an offset through a text, over one character or one tag at a time. What lies before the
 * offset is shown, and the rest is covered. When a step passes the last measured word, the next
 * one is measured and a line break may be put before it, so `fullText` can change on the way.
 */
#include "game/widgets/speech/text_reveal.h"

#include "engine/core/strings.h"
#include "engine/render/markup.h"

namespace ilyra {
namespace {

constexpr std::pair<std::u32string_view, std::u32string_view> kTags[] = {{U"<color=", U"</color>"}, {U"<i>", U"</i>"}};

// 1 unless the text starts with a tag.
size_t StepLength(std::u32string_view text) {
  for (const auto& [opening, closing] : kTags) {
    const size_t end = text.find(U'>');
    // `<i>Hi` gives 3; a tag that lacks its `>` is uncovered as plain characters.
    if ((text.starts_with(opening) || text.starts_with(closing)) && end != text.npos) return end + 1;
  }
  return 1;
}

}  // namespace

TextReveal::TextReveal(std::string_view text, IsTooWide isTooWide)
    : fullText(DecodeUtf8(text)), isTooWide(std::move(isTooWide)) {}

void TextReveal::Advance() {
  if (IsComplete()) return;
  const size_t stepStart = currentOffset;
  currentOffset += StepLength(std::u32string_view(fullText).substr(currentOffset));
  if (isTooWide && currentOffset > endIndex) BreakBeforeWideWord(stepStart);
}

void TextReveal::BreakBeforeWideWord(size_t stepStart) {
  endIndex = std::min(fullText.find_first_of(U" \n", currentOffset), fullText.size());
  // Without an earlier line break `rfind` gives `npos`, and adding 1 wraps it to 0, the start of
  // the text.
  const size_t lineStart = fullText.rfind(U'\n', currentOffset - 1) + 1;
  if (lineStart == currentOffset) return;
  // A word that begins its line stays whole on it, however wide it is: a break could only cut it.
  const bool isAfterBlank = fullText[currentOffset - 1] == U' ';
  // In "go home" the step over the space leaves the offset at 3 and `wordStart` at 2. All of "go
  // home" is measured, and if it is too wide the space at 2 becomes the break.
  const size_t wordStart = isAfterBlank ? currentOffset - 1 : stepStart;
  if (wordStart <= lineStart ||
      Trim(StripMarkup(EncodeUtf8(fullText.substr(lineStart, wordStart - lineStart)))).empty())
    return;
  if (!isTooWide(EncodeUtf8(fullText.substr(lineStart, endIndex - lineStart)))) return;
  if (isAfterBlank) {
    fullText[currentOffset - 1] = U'\n';
  } else {
    fullText.insert(stepStart, 1, U'\n');
    // The insertion pushes the text along by one, so both positions move with it.
    ++currentOffset;
    ++endIndex;
  }
}

std::string TextReveal::Shown() const {
  std::u32string shown = fullText.substr(0, currentOffset);
  for (const auto& [opening, closing] : kTags) {
    const size_t opened = shown.rfind(opening);
    if (opened != shown.npos && shown.find(closing, opened) == shown.npos) shown += closing;
  }
  return EncodeUtf8(shown);
}

std::string TextReveal::Whole() const { return EncodeUtf8(fullText); }

std::string TextReveal::Covered() const {
  // Tags are dropped so that a colour in the rest can't undo the clear one put around it.
  return EscapeMarkup(StripMarkup(EncodeUtf8(std::u32string_view(fullText).substr(currentOffset))));
}

}  // namespace ilyra
