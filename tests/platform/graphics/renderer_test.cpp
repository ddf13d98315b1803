/*
 * Draws short lists of rectangles, blurs and panels into bitmaps and compares single pixels with
 * colours worked out by hand. Pictures are made from SVG text and registered in the image store
 * that the screenshots also read, so a list refers to them by id. Canvas coordinates have their
 * origin in the middle and y pointing up, whereas bitmaps count rows from the top.
 */
#include <gtest/gtest.h>

#include "platform/graphics/imgui_panels.h"
#include "platform/graphics/screenshots.h"
#include "platform/graphics/svg_pictures.h"
#include "platform/graphics/test_pictures.h"

namespace ilyra {
namespace {

constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

struct RendererTest : testing::Test {
  ImageId Picture(std::string_view body) { return pictures.Open(SvgOf(body), "").value().image; }
  ImageId Filled(std::string_view color) {
    return Picture(fmt::format("<rect width='100' height='100' fill='{}'/>", color));
  }
  // For shots at the canvas's own size, 720 by 1280. The pixel found for (0, 1) is column 360, row
  // 639, which covers the strip between y 0 and 1.
  static uint32_t At(const Bitmap& shot, Vec2 canvas) {
    return shot.At(static_cast<int>(canvas.x + 360), static_cast<int>(640 - canvas.y));
  }

  ImageStore images;
  SvgPictures pictures{images};
  Screenshots shots{images};
  DrawList list;
};

TEST_F(RendererTest, PicturesColoursAndBlendsShareOneDrawCall) {
  list.AddRect({}, {{0, 0}, {100, 100}}, {Filled("red")}, {});
  list.AddRect({}, {{50, 0}, {150, 100}}, {Filled("blue"), Blend::Add}, {});
  list.AddRect({}, {{0, 50}, {40, 100}}, {}, palette::kBlack.Faded(0.2f));
  list.AddRect({}, {{0, 200}, {100, 300}}, {.image = Filled("red"), .grey = true}, {});
  const Bitmap shot = shots.Take(list);
  EXPECT_EQ(At(shot, {0, 1}), kRed);
  EXPECT_EQ(At(shot, {75, 25}), kRed | kBlue);
  // Black at 0.2 leaves 0.8 of the red: 255 times 0.8 is 204, or CC.
  EXPECT_EQ(At(shot, {20, 75}), 0xFFCC0000);
  // Red counts for about 0.3 of the brightness, and 0.299 times 255 rounds to 76, or 4C.
  EXPECT_EQ(At(shot, {50, 250}), 0xFF4C4C4Cu);
  EXPECT_EQ(shots.drawCalls(), 1);
}

TEST_F(RendererTest, TheCanvasIsLetterboxedAndClipsScaleWithIt) {
  list.AddRect({}, Rect::Around({0, 0}, {5000, 5000}), {Filled("red")}, {});
  list.SetClip({{0, 0}, {100, 100}});
  list.AddRect({}, kCanvasRect, {}, {});
  // An empty clip lets nothing through rather than lifting the clip, so the blue below must not
  // show.
  list.SetClip({});
  list.AddRect({}, kCanvasRect, {Filled("blue")}, {});
  // At a height of 640 the scale is 0.5. The canvas takes 360 columns from 320 to 679 with black
  // bars beside them, and the clip of 100 by 100 becomes columns 500 to 549 and rows 270 to 319.
  const Bitmap shot = shots.Take(list, {1000, 640});
  const std::pair<PixelSize, uint32_t> cases[] = {{{319, 0}, kBlack},   {{320, 0}, kRed},     {{679, 639}, kRed},
                                                  {{680, 639}, kBlack}, {{500, 319}, kWhite}, {{549, 270}, kWhite},
                                                  {{550, 270}, kRed},   {{500, 320}, kRed}};
  for (const auto& [pixel, expected] : cases)
    EXPECT_EQ(shot.At(pixel.x, pixel.y), expected) << pixel.x << " " << pixel.y;
}

TEST_F(RendererTest, EdgesStaySharpInALargerWindowAndWhenEnlarged) {
  const ImageId half = Picture("<rect width='50' height='100' fill='white'/>");
  list.AddRect({}, {{-50, 0}, {50, 100}}, {half}, {});
  // The same picture four times as large, with its edge again at x 0. Row 600 below crosses the
  // first rectangle and row 800 this one.
  list.AddRect({}, {{-200, -400}, {200, 0}}, {half}, {});
  for (const int zoom : {1, 2}) {
    const Bitmap shot = shots.Take(list, PixelSize(kCanvasSize) * zoom);
    for (const int y : {600, 800}) {
      EXPECT_EQ(shot.At(360 * zoom - 1, y * zoom), kWhite);
      EXPECT_EQ(shot.At(360 * zoom, y * zoom), kBlack);
    }
  }
}

TEST_F(RendererTest, LeavingOutEmptyRowsMovesNothing) {
  list.AddRect({}, {{0, 0}, {100, 100}}, {Picture("<rect y='30' width='100' height='20' fill='red'/>")}, {});
  const Bitmap shot = shots.Take(list);
  // The picture's top is at y 100, so its rows 30 to 50 land between 70 and 50. Were the trimmed
  // rows not accounted for, the stripe would be shifted or stretched.
  for (int y = 1; y <= 100; ++y) EXPECT_EQ(At(shot, {50, y}), y > 50 && y <= 70 ? kRed : kBlack) << y;
}

TEST_F(RendererTest, BlurSoftensOnlyWhatWasDrawnBeforeIt) {
  list.AddRect({}, {{-360, 0}, {0, 640}}, {}, {});
  list.BlurDrawn(12);
  list.AddRect({}, {{-360, -640}, {0, -300}}, {}, {});
  const Bitmap shot = shots.Take(list);
  // Four pixels either side of the edge the colours have mixed, while 200 pixels away the white is
  // untouched. The rectangle added after the blur still ends sharply at x 0.
  EXPECT_NE(At(shot, {4, 300}), kBlack);
  EXPECT_NE(At(shot, {-4, 300}), kWhite);
  EXPECT_EQ(At(shot, {-200, 300}), kWhite);
  EXPECT_EQ(At(shot, {0, -400}), kBlack);
}

TEST_F(RendererTest, ADeveloperPanelIsDrawnAndTakesAClick) {
  ImGuiPanels panels(images);
  int clicks = 0;
  // The pointer rests on the button before it is pressed and then released, and the frames after
  // that must not count a second click.
  for (const bool isDown : {false, false, true, false, false}) {
    panels.BeginFrame(0.02f, {40, 170}, isDown, "");
    panels.BeginArea("test", {{0, 0}, {300, 200}});
    clicks += panels.Button("Press", true);
    panels.EndFrame();
  }
  EXPECT_EQ(clicks, 1);
  // Drawn from the last finished frame, so it has to follow EndFrame.
  panels.Draw(list);
  EXPECT_NE(At(shots.Take(list), {40, 170}), kBlack);
}

}  // namespace
}  // namespace ilyra
