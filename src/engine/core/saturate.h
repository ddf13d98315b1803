// Arithmetic that stops at the ends of a type instead of overflowing, for numbers that come from a save or a table.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace ilyra {

template <std::signed_integral To, std::integral From>
constexpr To Saturate(From value) {
  if (std::in_range<To>(value)) return static_cast<To>(value);
  return value > 0 ? std::numeric_limits<To>::max() : std::numeric_limits<To>::min();
}

// Truncates toward zero. What is not a number gives 0.
template <std::signed_integral To, std::floating_point From>
To Saturate(From value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  if (value <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  return static_cast<To>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace ilyra
