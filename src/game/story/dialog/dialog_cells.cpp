/*
 * Turns the text cells of a dialog row into numbers, flags, lists and words. Position and Tint go
 * through List and Number, so a bad entry inside them becomes 0, while a wrong count of entries
 * gives no value at all.
 */
#include "game/story/dialog/dialog_cells.h"

#include <array>
#include <cmath>

#include "engine/core/strings.h"

namespace ilyra::cell {
namespace {

// Refers to the row's own strings, so it mustn't outlive the row.
struct Speech {
  const std::string& speaker;
  const std::string& line;
};

Speech SpeechIn(const DialogData& row, Language language) {
  switch (language) {
    case Language::Chinese_TW:
      return {row.value0, row.value1};
    case Language::Chinese_CN:
      return {row.chinese_cn_value0, row.chinese_cn_value1};
    case Language::Japanese:
      return {row.japanese_value0, row.japanese_value1};
    case Language::Korean:
      return {row.korean_value0, row.korean_value1};
    case Language::Spanish:
      return {row.spanish_value0, row.spanish_value1};
    // A language without a case here reads the English columns.
    default:
      return {row.english_value0, row.english_value1};
  }
}

std::string TextOf(const std::string& cell) { return IsEmpty(cell) ? "" : cell; }

}  // namespace

float Number(std::string_view cell) {
  const float number = ParseNumber<float>(cell).value_or(0);
  // Keeps infinities and NaN out of the times and positions made from cells.
  return std::isfinite(number) ? number : 0;
}

bool Flag(std::string_view cell) { return ToLower(Trim(cell)) == "true"; }

std::vector<std::string> List(std::string_view cell) {
  if (IsEmpty(cell)) return {};
  const auto entries = Split(cell, ',');
  return {entries.begin(), entries.end()};
}

std::optional<Vec2> Position(std::string_view cell) {
  const auto parts = List(cell);
  // The cell "12,-5,3" gives (12, -5), and "12" gives nothing.
  if (parts.size() < 2) return std::nullopt;
  return Vec2(Number(parts[0]), Number(parts[1]));
}

std::optional<Color> Tint(std::string_view cell) {
  const auto parts = List(cell);
  // Stricter than a position: a colour without its alpha, such as "1,0,0", gives nothing.
  if (parts.size() != 4) return std::nullopt;
  return Color{Number(parts[0]), Number(parts[1]), Number(parts[2]), Number(parts[3])};
}

const std::string& OfSlot(const DialogData& row, size_t slot) {
  // The array holds pointers, so the reference returned is to the row's own cell. A slot above 4
  // throws.
  return *std::array{&row.value0, &row.value1, &row.value2, &row.value3, &row.value4}.at(slot);
}

std::string Speaker(const DialogData& row, Language language) { return TextOf(SpeechIn(row, language).speaker); }

std::string Line(const DialogData& row, Language language) {
  // The cell holds a backslash and an n as two characters, which become one line break.
  return ReplaceAll(TextOf(SpeechIn(row, language).line), "\\n", "\n");
}

}  // namespace ilyra::cell
