/*
 * Checks how text is broken into lines and laid out with Pango. Line breaking is tested by itself
 * with made-up character widths, so its results don't hang on a font. The other tests go through
 * PangoFonts, which puts glyph images into the shared ImageStore, where their pixels can be looked
 * up by id.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "platform/graphics/pango_fonts.h"

namespace ilyra {
namespace {

struct FontsTest : testing::Test {
  TextLayout LayOut(const TextRequest& request) {
    TextLayout layout;
    fonts.LayOut(request, layout);
    return layout;
  }

  // Declared before `fonts`, which is built on it.
  ImageStore images;
  PangoFonts fonts{images};
};

TEST(LineBreaks, FollowEachLanguagesRules) {
  const struct {
    std::string language;
    std::u32string_view text;
    std::string_view expected;
  } cases[] = {
      {"en", U"one two  three", "one|two|three"},
      {"en", U"ab cd ef", "ab cd|ef"},
      {"en", U"unbreakable", "unbre|akabl|e"},
      {"en", U"a\n\nb\n", "a||b|"},
      {"ja", U"あいうえお。かき", "あいうえ|お。かき"},
      {"zh-CN", U"一二三四「五六」", "一二三四|「五六」"},
      {"ko", U"검을 들어올려라 HP를", "검을|들어올려라|HP를"},
  };
  for (const auto& c : cases) {
    std::vector<TextLine> lines;
    // Each character is 1 wide and a line holds 5. "ab cd ef" therefore breaks after "ab cd", and
    // the space at the break belongs to neither line. In the Japanese case five characters would
    // fit, but the full stop may not begin a line, so the character before it moves down too.
    BreakLines(c.text, std::vector(c.text.size(), 1.0f), 5, c.language, lines);
    std::string joined;
    for (const TextLine& line : lines) joined += "|" + EncodeUtf8(c.text.substr(line.first, line.end - line.first));
    EXPECT_EQ(joined.substr(1), c.expected);
  }
}

TEST_F(FontsTest, EveryLanguageHasItsGlyphsCentredInALineOfOneHeight) {
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"en", U"Hello"}, {"es", U"E ¿ñá?"}, {"ja", U"国あ"}, {"ko", U"한글"}, {"zh-CN", U"国剑"}, {"zh-TW", U"國劍"}};
  for (const auto& [language, text] : cases) {
    const TextLayout layout = LayOut({.text = text, .style = {.size = 40, .language = language}});
    EXPECT_FALSE(layout.hasMissingGlyph) << language;
    EXPECT_EQ(layout.size.y, 50) << language;
    // Half of the line height of 50, negative because y points up and the text hangs down from 0.
    EXPECT_NEAR(layout.characters[0].glyph.fillBox.center().y, -25, 1.5) << language;
  }
  EXPECT_TRUE(LayOut({.text = U"\U0010FFF0"}).hasMissingGlyph);
}

TEST_F(FontsTest, HanFormsDifferByLanguageAndRepeatedGlyphsShareAnImage) {
  // Returns pixels because image ids alone wouldn't show whether two languages' glyphs look
  // different.
  const auto pixels = [&](std::string_view language) {
    const TextLayout layout = LayOut({.text = U"直直", .style = {.language = language}});
    EXPECT_EQ(layout.characters[0].glyph.fill, layout.characters[1].glyph.fill);
    return images.Find(layout.characters[0].glyph.fill)->Rasterise(1).pixels;
  };
  EXPECT_NE(pixels("ja"), pixels("zh-CN"));
}

TEST_F(FontsTest, ATextIsKernedIndexedByCharacterAndFitsItsOwnWidth) {
  EXPECT_LT(LayOut({.text = U"AV"}).size.x, fonts.Advance(U'A', {}) + fonts.Advance(U'V', {}));
  const TextLayout layout = LayOut({.text = U"é 剣 x"});
  ASSERT_EQ(layout.characters.size(), 3u);
  // Spaces get no entry but still count in the index, so x is the third entry with index 4.
  // Counted in UTF-8 bytes it would be 7.
  EXPECT_EQ(layout.characters[2].index, 4);
  // The measured width is given back as the limit, where a rounding error would push the last word
  // onto a second line.
  EXPECT_EQ(LayOut({.text = U"é 剣 x", .width = layout.size.x}).lineCount, 1);
  EXPECT_EQ(LayOut({}).size, Vec2(0, 0));
}

}  // namespace
}  // namespace ilyra
