/*
 * Tests how SVG files become images in the store, and how the packer hands out and takes back
 * rectangles. Opening a picture yields an image id with its size, border and place on the sheet,
 * and the tests rasterise that image to see what it shows. The packer test stands apart and checks
 * its answers against a plain list of the rectangles in use.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/graphics/shelf_packer.h"
#include "platform/graphics/svg_pictures.h"
#include "platform/graphics/test_pictures.h"

namespace ilyra {
namespace {

struct PicturesTest : testing::Test {
  // Declared before `pictures`, which is built on it.
  ImageStore images;
  SvgPictures pictures{images};
};

TEST_F(PicturesTest, EqualFilesShareAnImageUntilTheLastIsClosed) {
  const PictureInfo first = pictures.Open(SvgOf("", "data-border='1 2 3 4'"), "").value();
  EXPECT_EQ(first.size, Vec2(100, 100));
  EXPECT_EQ(first.border, (Insets{1, 2, 3, 4}));
  EXPECT_EQ(pictures.Open(SvgOf("", "data-border='1 2 3 4'"), "")->image, first.image);
  pictures.Close(first.image);
  EXPECT_TRUE(images.Contains(first.image));
  // Two opens need two closes: the image outlives the first and goes with the second.
  pictures.Close(first.image);
  EXPECT_FALSE(images.Contains(first.image));
}

TEST_F(PicturesTest, APartIsCutToAllThatItDrawsAndShowsNothingElse) {
  const AssetFile sheet = SvgOf(R"svg(
    <filter id='soft' x='-1' y='-1' width='3' height='3'><feGaussianBlur stdDeviation='3'/></filter>
    <g id='back'><rect width='100' height='100' fill='blue'/></g>
    <g id='stroked' transform='translate(80 0)'><rect x='10' y='40' width='30' height='10' stroke='red' stroke-width='8'/></g>
    <g id='glow'><rect x='40' y='40' width='20' height='20' fill='red' filter='url(#soft)'/></g>)svg");
  // The stroked rectangle is moved to x 90 to 120, and its stroke of 8 adds 4 on each side, giving
  // 86 to 124 by 36 to 54, partly beyond the sheet's width of 100. For the blurred square the box
  // allows 7 around 40 to 60.
  for (const auto& [part, drawn] : {std::pair("stroked", Rect{{86, 36}, {124, 54}}), {"glow", {{33, 33}, {67, 67}}}}) {
    const PictureInfo info = pictures.Open(sheet, part).value();
    // The intersection equals `drawn` just when the part's box contains it entirely.
    EXPECT_EQ(drawn.Intersect({info.sheetOffset, info.sheetOffset + info.size}), drawn) << part;
    EXPECT_LT(info.size.x, 70) << part;
    const Bitmap bitmap = images.Find(info.image)->Rasterise(2);
    // A transparent corner shows that the blue background of the same sheet was not drawn along.
    EXPECT_EQ(bitmap.At(0, 0), 0u) << part;
    EXPECT_GT(bitmap.At(bitmap.size.x / 2, bitmap.size.y / 2) >> 24, 240u) << part;
  }
}

TEST_F(PicturesTest, WhatIsBrokenMissingOrEmptyDoesNotOpen) {
  const std::pair<AssetFile, std::string_view> cases[] = {
      {FileOf(""), ""},
      {FileOf("<svg/>"), ""},
      {FileOf("\x89PNG\r\n"), ""},
      {SvgOf("<g>"), ""},
      {SvgOf("", "data-border='1 2'"), ""},
      {SvgOf("<g id='joint'/>"), "joint"},
      {SvgOf("<g id='joint'/>"), "absent"},
  };
  for (const auto& [file, part] : cases) EXPECT_FALSE(pictures.Open(file, part)) << *file.bytes << part;
}

TEST(ShelfPacker, NeverOverlapsAndGetsAllItsRoomBack) {
  ShelfPacker packer({512, 512});
  std::vector<Rect> taken;
  // A fixed seed makes each run take and return the same sizes, from 1 to 90 a side.
  std::mt19937 random(1);
  for (int i = 0; i < 2000; ++i) {
    const PixelSize size{1 + random() % 90, 1 + random() % 90};
    if (const auto corner = packer.Take(size)) {
      const Rect rect{*corner, *corner + size};
      // Cutting the rectangle to the packer's area must leave it unchanged, so no part may lie
      // outside.
      ASSERT_EQ(rect.Intersect({{0, 0}, {512, 512}}), rect);
      for (const Rect& other : taken) ASSERT_TRUE(rect.Intersect(other).IsEmpty());
      taken.push_back(rect);
    } else {
      // When there is no room, a random rectangle is swapped to the end and returned, so that gaps
      // open up in no particular order.
      std::swap(taken[random() % taken.size()], taken.back());
      packer.GiveBack(taken.back().min, taken.back().size());
      taken.pop_back();
    }
  }
  for (const Rect& rect : taken) packer.GiveBack(rect.min, rect.size());
  // Such a large piece needs the full width and 448 of the 512 rows, so the scattered returns must
  // have been joined into one free area again.
  EXPECT_TRUE(packer.Take({512, 448}));
}

}  // namespace
}  // namespace ilyra
