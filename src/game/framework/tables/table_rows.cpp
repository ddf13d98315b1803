/*
 * Turns JSON text into rows of text cells, and later those cells into typed fields. ParseTableRows
 * runs the SAX parser of nlohmann/json, and the collector appends a row or a cell as each event
 * arrives, so no JSON tree is built. Values are parsed only when a record's Read asks for a
 * column. A fault of shape or value is thrown as a TableError, and no partial list of rows is
 * returned.
 */
#include "game/framework/tables/table_rows.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace ilyra {
namespace {

// Collects the rows as the parser meets them, which keeps their order at a cost linear in their number.
class RowCollector final : public nlohmann::json_sax<nlohmann::json> {
 public:
  RowCollector(TableRows& rows, const Localizer& localizer) : rows(rows), localizer(localizer) {}

  // For {"a":{"id":"7"}} the outer brace raises depth to 1, "a" becomes rowKey, the inner brace
  // adds row "a" and raises depth to 2, "id" becomes column, and "7" is stored as its cell. An
  // object inside a row is refused.
  bool start_object(size_t) override {
    if (depth == kInRow) RejectShape("an object");
    if (depth == kInTable) rows.emplace_back(rowKey, localizer);
    ++depth;
    return true;
  }
  bool end_object() override {
    --depth;
    return true;
  }
  bool key(std::string& name) override {
    (depth == kInTable ? rowKey : column) = name;
    return true;
  }

  bool string(std::string& value) override { return AddCell(value); }
  bool boolean(bool value) override { return AddCell(value ? "True" : "False"); }
  bool number_integer(int64_t value) override { return AddCell(std::to_string(value)); }
  bool number_unsigned(uint64_t value) override { return AddCell(std::to_string(value)); }
  // The digits are kept as written, so 0.10 stays "0.10" and a text field loses nothing to a round
  // trip through double.
  bool number_float(double, const std::string& digits) override { return AddCell(digits); }
  // A null cell is a missing one.
  bool null() override {
    if (depth != kInRow) RejectShape("null");
    return true;
  }

  // This throws, so end_array is not reached, and JSON text has no binary values. The two stubs
  // exist because the base class requires them.
  bool start_array(size_t) override { RejectShape("an array"); }
  bool end_array() override { return false; }
  bool binary(binary_t&) override { return false; }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    throw TableError(error.what());
  }

 private:
  static constexpr int kInTable = 1;
  static constexpr int kInRow = 2;

  bool AddCell(std::string value) {
    if (depth != kInRow) RejectShape(fmt::format("\"{}\"", value));
    rows.back().AddCell(column, std::move(value));
    return true;
  }

  // The depth tells what was expected at this point: {"a":5} fails at depth 1, with the message
  // that "5" is no object of columns.
  [[noreturn]] void RejectShape(std::string_view found) const {
    if (depth == kInRow)
      throw TableError(fmt::format("row \"{}\", column \"{}\": {} is no text", rowKey, column, found));
    if (depth == kInTable) throw TableError(fmt::format("row \"{}\": {} is no object of columns", rowKey, found));
    throw TableError(fmt::format("{} is no object of rows", found));
  }

  TableRows& rows;
  const Localizer& localizer;
  int depth = 0;
  std::string rowKey;
  std::string column;
};

std::optional<std::vector<int>> ParseIntegerList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(text, ';')) {
    const auto number = ParseNumber<int>(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

TableRows ParseTableRows(std::string_view text, const Localizer& localizer) {
  TableRows rows;
  RowCollector collector(rows, localizer);
  // The result can be ignored, because the collector reports every fault by throwing.
  nlohmann::json::sax_parse(text, &collector);
  return rows;
}

// The search is linear, and if the text gives a column twice in one row, the first cell wins. The
// reference points into the row and lasts no longer than it.
const std::string& TableRow::Text(std::string_view column) const {
  for (const Cell& cell : cells) {
    if (cell.column == column) return cell.value;
  }
  throw TableError(fmt::format("row \"{}\", column \"{}\": missing", key, column));
}

// Only {0} is filled in, and {{ and }} stand for braces. Any other field is refused rather than handed to a formatter,
// where a text could ask for a width of two thousand million characters.
std::string TableRow::Fill(std::string_view column, std::string_view format, std::string_view argument) const {
  // With the argument 5, "{{{0}}}" becomes "{5}": the pair gives one brace, {0} gives the 5, and
  // the last pair closes. The argument is appended unscanned, so braces in it stay as they are.
  std::string filled;
  for (size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    if (rest.starts_with("{0}")) {
      filled += argument;
      i += 2;
    } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
      filled += format[i++];
    } else if (format[i] == '{' || format[i] == '}') {
      Reject(column, fmt::format("a text with no placeholder but {{0}}, found \"{}\"", format));
    } else {
      filled += format[i];
    }
  }
  return filled;
}

void TableRow::Read(std::string_view column, int& field) const {
  const auto number = ParseNumber<int>(Text(column));
  if (!number) Reject(column, "an integer");
  field = *number;
}

template <class T>
T TableRow::Decimal(std::string_view column) const {
  // Infinity and NaN are refused even where they parse as numbers.
  const auto number = ParseNumber<T>(Text(column));
  if (!number || !std::isfinite(*number)) Reject(column, "a decimal number");
  return *number;
}

void TableRow::Read(std::string_view column, float& field) const { field = Decimal<float>(column); }

void TableRow::Read(std::string_view column, double& field) const { field = Decimal<double>(column); }

void TableRow::Read(std::string_view column, bool& field) const {
  const std::string word = ToLower(Trim(Text(column)));
  if (word != "true" && word != "false") Reject(column, "True or False");
  field = word == "true";
}

void TableRow::Read(std::string_view column, std::vector<int>& field) const {
  auto numbers = ParseIntegerList(Text(column));
  if (!numbers) Reject(column, "integers separated by \";\"");
  field = std::move(*numbers);
}

void TableRow::Read(std::string_view column, Vec2& field) const {
  const auto numbers = ParseIntegerList(Text(column));
  if (!numbers || numbers->size() != 2) Reject(column, "two integers separated by \";\"");
  field = Vec2(numbers->front(), numbers->back());
}

// Names are tried first, with exact case. A number is not checked against the members, so the
// field may end up with a value that has no name, and code that switches on it must allow for
// that.
int TableRow::EnumValue(std::string_view column, const std::vector<EnumMember>& members) const {
  const std::string& text = Text(column);
  for (const EnumMember& member : members) {
    if (member.name == text) return member.value;
  }
  if (const auto number = ParseNumber<int>(text)) return *number;

  std::vector<std::string_view> names;
  names.reserve(members.size());
  for (const EnumMember& member : members) names.push_back(member.name);
  Reject(column, fmt::format("one of {}", fmt::join(names, ", ")));
}

void TableRow::Reject(std::string_view column, std::string_view expected) const {
  throw TableError(
      fmt::format("row \"{}\", column \"{}\", value \"{}\": expected {}", key, column, Text(column), expected));
}

}  // namespace ilyra
