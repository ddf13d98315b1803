/*
 * Reads colours from text, as hex digits or palette names. `Parse` first splits off an opacity
 * after a slash and calls itself for the rest, then tries hex and finally the table; whatever fits
 * none of these gives no value.
 */
#include "engine/core/color.h"

#include <charconv>
#include <utility>

#include "engine/core/strings.h"

namespace ilyra {
namespace {

using namespace palette;

// The last five are for markup, where the common names are expected to work.
constexpr std::pair<std::string_view, Color> kNamed[] = {
    {"white", kWhite},   {"black", kBlack},   {"clear", kClear}, {"ink", kInk},    {"panel", kPanel},
    {"raised", kRaised}, {"text", kText},     {"quiet", kQuiet}, {"gold", kGold},  {"violet", kViolet},
    {"good", kGood},     {"danger", kDanger}, {"fire", kFire},   {"ice", kIce},    {"wind", kWind},
    {"holy", kHoly},     {"dark", kDark},     {"red", kDanger},  {"green", kGood}, {"blue", kIce},
    {"yellow", kGold},   {"orange", kFire}};

std::optional<Color> ParseHex(std::string_view digits) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
  // Requires that all digits were consumed, so "12345G" is refused instead of being read as
  // 0x12345.
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  if (digits.size() == 6) return Color::FromRgb(value);
  // For "FF800080" the upper 24 bits are 0xFF8000, and 0x80 gives an opacity of 128 / 255, about
  // 0.5.
  if (digits.size() == 8) return Color::FromRgb(value >> 8).WithAlpha((value & 0xFF) / 255.0f);
  return std::nullopt;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
    const auto color = Parse(text.substr(0, slash));
    const auto alpha = ParseNumber<float>(text.substr(slash + 1));
    // The opacity replaces one given in hex: "#F5C15C80/0.25" ends up at 0.25.
    return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
  }
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, color] : kNamed) {
    if (name == text) return color;
  }
  return std::nullopt;
}

}  // namespace ilyra
