// The rich text of the game's texts and of what players type, which the labels draw.
#include "engine/core/strings.h"
#include "engine/render/markup.h"
#include "fuzz/fuzz_input.h"

using namespace ilyra;

namespace {

bool IsWithin(const std::pair<int, int>& range, size_t length) {
  return 0 <= range.first && range.first <= range.second && static_cast<size_t>(range.second) <= length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const StyledText styled = ParseMarkup(text);
  for (const auto& range : styled.italics) {
    fuzz::Expect(IsWithin(range, styled.characters.size()), "an italic range lies within the text");
  }
  for (const auto& range : styled.colors) {
    fuzz::Expect(IsWithin({range.begin, range.end}, styled.characters.size()), "a colour range lies within the text");
  }
  StripMarkup(text);

  // What a player typed shows as it stands, with no style.
  const StyledText escaped = ParseMarkup(EscapeMarkup(text));
  fuzz::Expect(escaped.italics.empty() && escaped.colors.empty(), "escaped text has no style");
  fuzz::Expect(escaped.characters == DecodeUtf8(text), "escaped text shows every character as it was typed");
  return 0;
}
