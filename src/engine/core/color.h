/*
 * Defines the colour value and the named palette built from it. The arithmetic works on all four
 * channels, opacity included, which lets the generic `Lerp` blend colours. Nothing here clamps, so
 * results can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ilyra {

// Channels run from 0 to 1; the colour is not multiplied by the opacity.
struct Color {
  // A default colour is opaque white, which leaves another unchanged when multiplied with it.
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Bits above the lowest 24 are ignored. 0xF5C15C splits into 245, 193 and 92, and the opacity is
  // 1.
  static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
  // Reads "#RRGGBB", "#RRGGBBAA" or a name of the palette, optionally followed by "/" and an opacity.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Scales the present opacity where `WithAlpha` replaces it: 0.5 faded by 0.5 gives 0.25.
  constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

namespace palette {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Transparent black, so blending from white towards it darkens as well as fades: halfway is 0.5 in
// all four channels.
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kInk = Color::FromRgb(0x1B1430);
inline constexpr Color kPanel = Color::FromRgb(0x2A2148);
inline constexpr Color kRaised = Color::FromRgb(0x3B2F63);
inline constexpr Color kText = Color::FromRgb(0xFFF6E5);
inline constexpr Color kQuiet = Color::FromRgb(0xB9AEDB);
inline constexpr Color kGold = Color::FromRgb(0xF5C15C);
inline constexpr Color kViolet = Color::FromRgb(0xB57BFF);
inline constexpr Color kGood = Color::FromRgb(0x6FDC8C);
inline constexpr Color kDanger = Color::FromRgb(0xFF6B7A);
inline constexpr Color kFire = Color::FromRgb(0xFF7A45);
inline constexpr Color kIce = Color::FromRgb(0x6CCBFF);
inline constexpr Color kWind = Color::FromRgb(0x7BE0A3);
inline constexpr Color kHoly = Color::FromRgb(0xFFE9A0);
inline constexpr Color kDark = Color::FromRgb(0x9A6BD8);
}  // namespace palette

}  // namespace ilyra
