#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace ilyra {

// A number as `mantissa` x 10^`exponent`, for values beyond 64-bit integers. Arithmetic doesn't normalize its result;
// formatting and conversion normalize the object first.
struct IlyraScientificNotation {
  IlyraScientificNotation() = default;
  IlyraScientificNotation(double mantissa, int exponent) : mantissa(mantissa), exponent(exponent) {}
  // A plain operand.
  IlyraScientificNotation(float number) : mantissa(number) {}
  IlyraScientificNotation(int number) : IlyraScientificNotation(static_cast<float>(number)) {}
  // "2.5E3" or "42". What isn't a number reads as 0.
  explicit IlyraScientificNotation(std::string_view text);

  // To a mantissa of 0, or from 1 up to 10 in size. One that isn't finite is left alone.
  IlyraScientificNotation& Normalize();
  // "1.23E4".
  std::string ToString();
  // "1500", "25.00k", "12.00m" and so on; from 10^16 as `ToString`.
  std::string ToBattleString();
  // Halves go away from zero.
  int ToInt();
  double ToDouble();
  // With `digits` above 0, taken to that many decimals; halves go to the even one.
  float ToFloat(int digits = 0);
  static std::string Format() { return {}; }

  double mantissa = 0;
  int exponent = 0;
};

IlyraScientificNotation operator+(const IlyraScientificNotation& a, const IlyraScientificNotation& b);
IlyraScientificNotation operator-(const IlyraScientificNotation& a, const IlyraScientificNotation& b);
IlyraScientificNotation operator*(const IlyraScientificNotation& a, const IlyraScientificNotation& b);
IlyraScientificNotation operator/(const IlyraScientificNotation& a, const IlyraScientificNotation& b);
std::partial_ordering operator<=>(IlyraScientificNotation a, IlyraScientificNotation b);

}  // namespace ilyra
