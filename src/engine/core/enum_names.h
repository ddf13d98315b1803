#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration whose member names can be read and written at run time:
//   ILYRA_ENUM(IlyraElement, none = -1, fire, ice);
// A value, where given, is a decimal literal. Inside a class, use ILYRA_NESTED_ENUM.
#define ILYRA_ENUM(Name, ...)      \
  enum class Name { __VA_ARGS__ }; \
  constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

#define ILYRA_NESTED_ENUM(Name, ...) \
  enum class Name { __VA_ARGS__ };   \
  friend constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

namespace ilyra {

template <class E>
concept NamedEnum = requires(E e) { EnumDeclaration(e); };

struct EnumMember {
  std::string_view name;
  int value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
  static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
  return members;
}

// The member's name, or the number for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == static_cast<int>(value)) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

}  // namespace ilyra
