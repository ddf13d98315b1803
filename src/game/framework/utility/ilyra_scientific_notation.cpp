/*
 * Parses, calculates, orders and formats very large values kept as a decimal mantissa and
 * exponent. The operators take the parts as they are and may leave a mantissa outside 1 to 10;
 * formatting, conversion and comparison bring it back first, comparison on its own copies.
 */
#include "game/framework/utility/ilyra_scientific_notation.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/saturate.h"
#include "engine/core/strings.h"

namespace ilyra {

using Number = IlyraScientificNotation;

Number::IlyraScientificNotation(std::string_view text) {
  const auto parts = Split(text, 'E');
  mantissa = ParseNumber<double>(parts[0]).value_or(0);
  if (parts.size() > 1) exponent = ParseNumber<int>(parts[1]).value_or(0);
}

Number& Number::Normalize() {
  if (mantissa == 0) exponent = 0;
  if (mantissa == 0 || !std::isfinite(mantissa)) return *this;
  // 0.05E3 becomes 5E1 here. Zero and infinity have to be ruled out before, since these loops
  // would never end on them.
  for (; std::abs(mantissa) < 1; --exponent) mantissa *= 10;
  for (; std::abs(mantissa) >= 10; ++exponent) mantissa /= 10;
  return *this;
}

std::string Number::ToString() {
  Normalize();
  return fmt::format("{:.2f}E{}", mantissa, exponent);
}

std::string Number::ToBattleString() {
  constexpr std::string_view kSuffixes = "kmbt";
  Normalize();
  // Each suffix starts one power of ten above its own unit.
  const int thousands = (exponent - 1) / 3;
  // 1.5E3 gives 2 / 3 = 0 and prints as 1500, while 2.5E4 gives 1 and prints as 25.00k.
  if (thousands < 1) return std::to_string(ToInt());
  if (thousands > std::ssize(kSuffixes)) return ToString();
  return fmt::format("{:.2f}{}", mantissa * std::pow(10.0, exponent - 3 * thousands), kSuffixes[thousands - 1]);
}

int Number::ToInt() { return Saturate<int>(std::round(ToDouble())); }

double Number::ToDouble() {
  Normalize();
  return mantissa * std::pow(10.0, exponent);
}

float Number::ToFloat(int digits) {
  const double scale = std::pow(10.0, digits);
  return static_cast<float>(digits > 0 ? std::nearbyint(ToDouble() * scale) / scale : ToDouble());
}

Number operator+(const Number& a, const Number& b) {
  // b is brought to a's exponent: 1E3 + 5E2 is 1 + 5 / 10 = 1.5E3.
  return {a.mantissa + b.mantissa / std::pow(10.0, a.exponent - b.exponent), a.exponent};
}

Number operator-(const Number& a, const Number& b) { return a + Number(-b.mantissa, b.exponent); }

Number operator*(const Number& a, const Number& b) { return {a.mantissa * b.mantissa, a.exponent + b.exponent}; }

Number operator/(const Number& a, const Number& b) { return {a.mantissa / b.mantissa, a.exponent - b.exponent}; }

std::partial_ordering operator<=>(Number a, Number b) {
  a.Normalize();
  b.Normalize();
  // With mixed signs, a zero or a non-finite value, the mantissas alone give the order.
  const bool haveOneSign = a.mantissa * b.mantissa > 0 && std::isfinite(a.mantissa * b.mantissa);
  if (!haveOneSign || a.exponent == b.exponent) return a.mantissa <=> b.mantissa;
  // Between negatives the larger exponent is the smaller number: -2E7 is below -3E5.
  return a.mantissa > 0 ? a.exponent <=> b.exponent : b.exponent <=> a.exponent;
}

}  // namespace ilyra
