/*
 * Checks how images, sprites and texts turn into quads: their area, bounds, colours and texture
 * coordinates. The tests mostly pass markup to Draw, which spawns it, takes one frame's quads and
 * removes it again, then measure the result with Area and Bounds. Positions are relative to the
 * centre of the canvas with y upwards, so a centred object of size 100 spans -50 to 50. The test
 * of fitting and character boxes asks live Text components instead.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

class Drawing : public EngineTest {
 protected:
  // The quads of one object spawned alone, in the frame after it.
  std::vector<Quad> Draw(const std::string& xml) {
    Object& object = Spawn(xml);
    RunFrames(1);
    DrawList list;
    engine.Draw(list);
    object.Destroy();
    // Destroy takes effect only when a frame ends, so this second frame keeps the object out of
    // the next call's quads.
    RunFrames(1);
    return list.quads();
  }

  static float Area(const Quad& quad) {
    // The quad is cut along the diagonal from corner 0 to corner 2. A quad with two equal corners
    // still measures right, as one triangle then counts for nothing, which matters for the wedges
    // of a clockwise fill.
    const auto triangle = [](Vec2 a, Vec2 b, Vec2 c) {
      return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    };
    const auto& [p0, p1, p2, p3] = quad.corners;
    return triangle(p0.position, p1.position, p2.position) + triangle(p0.position, p2.position, p3.position);
  }

  static void ExpectNear(const Rect& actual, const Rect& expected, std::string_view what) {
    constexpr float kSlack = 1e-3f;
    for (const auto& [a, b] : {std::pair(actual.min, expected.min), std::pair(actual.max, expected.max)}) {
      EXPECT_NEAR(a.x, b.x, kSlack) << what;
      EXPECT_NEAR(a.y, b.y, kSlack) << what;
    }
  }

  static Rect Bounds(const std::vector<Quad>& quads) {
    // Starts inside out, so the first corner replaces all four limits. An empty list gives this
    // inverted rectangle back.
    Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Quad& quad : quads) {
      for (const Vertex& corner : quad.corners) {
        const Vec2 p = corner.position;
        bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                  {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
      }
    }
    return bounds;
  }
};

TEST_F(Drawing, AnImageFillsFromTheSideOrTheHourItIsToldAndFlipsAboutItsCentre) {
  // The full image covers 100 x 100 = 10000, so each area is the fill times that, held to the full
  // image for 1.5. A clockwise fill starts at twelve: 0.125 is 45 degrees, the triangle from the
  // centre to the top right corner, 50 x 50 / 2 = 1250. At 0.625 the sweep ends at the bottom left
  // corner, so the bounds are already the whole square. A flip mirrors the filled part: bottom
  // with flipY ends up at the top.
  const struct {
    const char* image;
    float area;
    Rect bounds;
  } cases[] = {
      {"fillAmount='0.25'", 2500, {{-50, -50}, {-25, 50}}},
      {"fillAmount='0.25' fillMethod='right'", 2500, {{25, -50}, {50, 50}}},
      {"fillAmount='0.25' fillMethod='top'", 2500, {{-50, 25}, {50, 50}}},
      {"fillAmount='0.25' fillMethod='bottom' flipY='true'", 2500, {{-50, 25}, {50, 50}}},
      {"fillAmount='0.25' flipX='true'", 2500, {{25, -50}, {50, 50}}},
      {"fillAmount='0.125' fillMethod='clockwise'", 1250, {{0, 0}, {50, 50}}},
      {"fillAmount='0.25' fillMethod='anticlockwise'", 2500, {{-50, 0}, {0, 50}}},
      {"fillAmount='0.625' fillMethod='clockwise'", 6250, {{-50, -50}, {50, 50}}},
      {"fillAmount='0'", 0, {}},
      {"fillAmount='1.5' fillMethod='clockwise'", 10000, {{-50, -50}, {50, 50}}},
  };
  for (const auto& c : cases) {
    const auto quads = Draw(fmt::format("<Object size='100'><Image solid='true' {}/></Object>", c.image));
    float area = 0;
    for (const Quad& quad : quads) area += Area(quad);
    EXPECT_NEAR(area, c.area, 0.1) << c.image;
    // A fill of zero has no corners worth comparing, so only its area is checked.
    if (c.area > 0) ExpectNear(Bounds(quads), c.bounds, c.image);
  }
}

TEST_F(Drawing, OrderGoesBeforeTheTreeAndASpriteIsTintedGreyedAndScrolledAsTold) {
  const auto quads = Draw(R"(<Object>
    <Object name="front" order="5"><Sprite picture="Art/Kit/star" color="gold" grey="true"/></Object>
    <Object name="back" pos="100 0"><Sprite picture="Art/Kit/star" scroll="0.25"/></Object></Object>)");
  ASSERT_EQ(quads.size(), 3u);
  const Quad &left = quads[0], &right = quads[1], &front = quads[2];
  EXPECT_GT(Bounds({left}).min.x, 50) << "the scrolled one first, though it comes later in the tree";
  // A scroll of 0.25 cuts the back sprite in two: the left piece shows the picture from 0.25 to 1
  // and the right one from 0 to 0.25, hence three times the width.
  EXPECT_NEAR(Bounds({left}).size().x, 3 * Bounds({right}).size().x, 0.01);
  EXPECT_NEAR(left.corners[0].uv.x, 0.25f, 1e-4);
  EXPECT_NEAR(right.corners[0].uv.x, 0, 1e-4);
  EXPECT_EQ(front.corners[0].color, palette::kGold);
  EXPECT_TRUE(front.paint.grey);
  EXPECT_FALSE(left.paint.grey);
}

TEST_F(Drawing, ANineSlicedPictureKeepsItsCornersAndShrinksThemOnlyWhenItMust) {
  // The panel's corners are 20 square.
  const struct {
    // Two 20-wide corners need 40 but only 30 is there, so they shrink by 30 / 40 to 15. The
    // height shrinks alike, though 80 would have had room, and the corners stay square.
    const char* object;
    Vec2 corner;
    Rect bounds;
  } cases[] = {{"size='300 200'", {20, 20}, {{-150, -100}, {150, 100}}},
               {"size='30 80'", {15, 15}, {{-15, -40}, {15, 40}}},
               {"size='300 200' fillAmount='0.5'", {20, 20}, {{-150, -100}, {0, 100}}}};
  for (const auto& c : cases) {
    std::string object = c.object, image = "picture='Art/Kit/panel_inset'";
    // The size belongs to the object and the fill to the image, so the part from " fill" onwards
    // moves over to the Image tag.
    if (const size_t fill = object.find(" fill"); fill != std::string::npos) {
      image += object.substr(fill);
      object.resize(fill);
    }
    const auto quads = Draw(fmt::format("<Object {}><Image {}/></Object>", object, image));
    ASSERT_FALSE(quads.empty()) << c.object;
    EXPECT_EQ(Bounds({quads.front()}).size(), c.corner) << c.object;
    ExpectNear(Bounds(quads), c.bounds, c.object);
  }
}

TEST_F(Drawing, ATextShrinksToFitAndIndexesItsCharactersWithoutMarkup) {
  Spawn(R"(<Object><Object name="long" size="200 40"><Text text="A text far too long for its box" fontSize="40"
                                                          minFontSize="10" wrap="false"/></Object>
                   <Object name="stubborn" size="200 40"><Text text="A text far too long for its box" fontSize="40"
                                                              bestFit="false" wrap="false"/></Object>
                   <Object name="marked" size="600 60"><Text text="日<color=gold>本</color>語 x" align="left"/></Object>
                   <Object name="fitted" size="0 60"><Text text="Ilyra" fitWidth="true"/></Object></Object>)");
  RunFrames(1);
  const Text &longText = Find<Text>("long"), &stubborn = Find<Text>("stubborn"), &marked = Find<Text>("marked");
  EXPECT_FALSE(longText.IsOverflowing());
  // One more than the box's width of 200, as slack for rounding.
  EXPECT_LE(longText.TextBox().size().x, 201);
  EXPECT_TRUE(stubborn.IsOverflowing());
  EXPECT_GT(stubborn.PreferredWidth(), 400);

  // The index counts characters of the plain text "日本語 x": 2 is 語, 3 the blank and 4 the x. The
  // color tag takes up no index.
  const std::optional<Rect> kanji = marked.CharacterBox(2), letter = marked.CharacterBox(4);
  ASSERT_TRUE(kanji && letter);
  EXPECT_FALSE(marked.CharacterBox(3)) << "a blank has no box";
  EXPECT_GT(letter->min.x, kanji->max.x);
  EXPECT_NEAR(kanji->size().x, marked.Advance(U'語'), marked.fontSize / 4);
  EXPECT_EQ(marked.PlainText(), "日本語 x");

  const Text& fitted = Find<Text>("fitted");
  // The object starts with a width of 0, so the width found here comes from the text itself.
  EXPECT_NEAR(fitted.object().size.x, fitted.PreferredWidth(), 0.5);
  // Measures other words in the same font without changing what the text shows.
  EXPECT_GT(fitted.PreferredWidth("Ilyra and Pim"), fitted.PreferredWidth());
}

TEST_F(Drawing, ATextColoursItsMarkedCharactersAndPutsItsOutlineAndGradientUnderAndOnThem) {
  const auto plain = Draw("<Object size='400 60'><Text text='a<color=#FF0000>b</color>' color='white'/></Object>");
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0].corners[0].color, palette::kWhite);
  EXPECT_EQ(plain[1].corners[0].color, *Color::Parse("#FF0000"));

  const auto styled = Draw(
      "<Object size='400 60'><Text text='ab' color='white' outline='3' outlineColor='ink' gradientBottom='gold'/>"
      "</Object>");
  // Two letters give quads 0 and 1 as outlines, 2 and 3 as letters, so 0 and 2 belong to the same
  // "a".
  ASSERT_EQ(styled.size(), 4u) << "the outlines first, then the letters";
  EXPECT_EQ(styled[0].corners[0].color, palette::kInk);
  EXPECT_GT(Area(styled[0]), Area(styled[2]));
  const Quad& letter = styled[2];
  // Corners 0 and 1 share a horizontal edge and one colour; corner 3 is on the opposite edge, at
  // the other end of the gradient.
  EXPECT_EQ(letter.corners[0].color, letter.corners[1].color);
  EXPECT_NE(letter.corners[0].color, letter.corners[3].color);
}

}  // namespace
}  // namespace ilyra
