/*
 * Turns the text of content into typed values. Each overload parses completely before it assigns,
 * so a ContentError leaves the target as it was. Lists of numbers go through Numbers and single
 * ones through Require, and the callers decide which counts they accept.
 */
#include "engine/scene/parse_value.h"

#include "engine/core/strings.h"
#include "engine/scene/content_node.h"

namespace ilyra {
namespace {

// Turns a failed parse into an error whose message is the expectation itself; the caller adds
// where it happened.
template <class T>
T Require(std::optional<T> value, const char* expected) {
  if (!value) throw ContentError(expected);
  return *value;
}

// Empty unless every word is a number.
std::vector<float> Numbers(std::string_view text) {
  // Blank text gives an empty list as well, so callers reject both cases by checking the count.
  std::vector<float> numbers;
  for (const std::string_view word : Words(text)) {
    const auto number = ParseNumber<float>(word);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// The y axis points up here: top is 1 and bottom is 0.
constexpr std::pair<std::string_view, Vec2> kPlaces[] = {
    {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
    {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
    {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}};

}  // namespace

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") throw ContentError("expected true or false");
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) { value = Require(ParseNumber<int>(text), "expected an integer"); }

void ParseValue(std::string_view text, int64_t& value) {
  value = Require(ParseNumber<int64_t>(text), "expected an integer");
}

void ParseValue(std::string_view text, float& value) { value = Require(ParseNumber<float>(text), "expected a number"); }

void ParseValue(std::string_view text, double& value) {
  value = Require(ParseNumber<double>(text), "expected a number");
}

// Takes any text as it is, including empty text and outer spaces.
void ParseValue(std::string_view text, std::string& value) { value = text; }

void ParseValue(std::string_view text, Vec2& value) {
  // Names are tried first and must match exactly; other text has to be numbers.
  for (const auto& [name, place] : kPlaces) {
    if (name == text) {
      value = place;
      return;
    }
  }
  const auto numbers = Numbers(text);
  if (numbers.empty() || numbers.size() > 2)
    throw ContentError("expected one or two numbers, or a place such as top-left");
  // With one number, front and back are the same element: "3" gives (3, 3), and "3 4" gives (3,
  // 4).
  value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
  const auto numbers = Numbers(text);
  if (numbers.size() != 3) throw ContentError("expected three numbers");
  value = {numbers[0], numbers[1], numbers[2]};
}

void ParseValue(std::string_view text, Color& value) {
  value = Require(Color::Parse(Trim(text)), "expected #RRGGBB, #RRGGBBAA or a colour of the palette");
}

void ParseValue(std::string_view text, Insets& value) {
  const auto numbers = Numbers(text);
  const size_t count = numbers.size();
  // Also keeps zero away from the remainders below.
  if (count != 1 && count != 2 && count != 4) throw ContentError("expected one, two or four numbers");
  // The remainder repeats short lists: "10 20" gives 10, 20, 10, 20, so left and right are 10 and
  // top and bottom are 20.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

// Collects the names while searching, so that a failed search has the full list for its message.
int ParseEnumValue(std::string_view text, const std::vector<EnumMember>& members) {
  std::string expected = "expected one of";
  for (const EnumMember& member : members) {
    if (member.name == text) return member.value;
    expected.append(" ").append(member.name);
  }
  throw ContentError(expected);
}

}  // namespace ilyra
