#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ilyra {

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so n separators always give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs of text between white space.
std::vector<std::string_view> Words(std::string_view text);
// Lowers ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// For a segment or a query value of a web address: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

// The whole text as a number, whatever the locale. Surrounding white space and a leading plus are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Texts are UTF-8; code that counts or cuts characters decodes them first. A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace ilyra
