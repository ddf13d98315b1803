#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/geometry.h"

namespace ilyra {

// Plain values as content writes them. Each throws a `ContentError` that says what was expected.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);
// One number for both, two numbers, or a place in the unit square such as "top-left".
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Color& value);
// One number for all sides, two for left-right and top-bottom, or left, top, right and bottom.
void ParseValue(std::string_view text, Insets& value);

int ParseEnumValue(std::string_view text, const std::vector<EnumMember>& members);

template <NamedEnum E>
void ParseValue(std::string_view text, E& value) {
  value = static_cast<E>(ParseEnumValue(text, EnumMembers<E>()));
}

template <class T>
T ParseValue(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

}  // namespace ilyra
