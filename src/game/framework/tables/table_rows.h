// The table text format.
//
// A table is one JSON object of rows, each an object of columns. Every cell is text (a number stands for its digits,
// true and false for "True" and "False"), and the field that it is read into decides how it is parsed. Columns that
// nobody reads are ignored; a cell that is missing or does not parse throws a `TableError`, which fails the whole
// table.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/geometry.h"

namespace ilyra {

// Its message names the row, the column and the value.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives the text of a text id in the language in which the table is built.
using Localizer = std::function<std::string(const std::string& id)>;

class TableRow {
 public:
  TableRow(std::string key, const Localizer& localizer) : key(std::move(key)), localizer(&localizer) {}

  void AddCell(std::string column, std::string value) { cells.push_back({std::move(column), std::move(value)}); }

  const std::string& Text(std::string_view column) const;
  // The text of the id that the cell holds.
  std::string Localized(std::string_view column) const { return Localize(Text(column)); }
  std::string Localize(const std::string& id) const { return (*localizer)(id); }
  // Puts the argument in the place of {0}. A malformed format counts as a fault of the column.
  std::string Fill(std::string_view column, std::string_view format, std::string_view argument) const;

  void Read(std::string_view column, std::string& field) const { field = Text(column); }
  void Read(std::string_view column, int& field) const;
  void Read(std::string_view column, float& field) const;
  void Read(std::string_view column, double& field) const;
  // "True" or "False", in any letter case.
  void Read(std::string_view column, bool& field) const;
  // One or more integers separated by ";".
  void Read(std::string_view column, std::vector<int>& field) const;
  // Two integers separated by ";".
  void Read(std::string_view column, Vec2& field) const;

  // A member's exact name, or any integer.
  template <NamedEnum E>
  void Read(std::string_view column, E& field) const {
    field = static_cast<E>(EnumValue(column, EnumMembers<E>()));
  }

  // The columns <stem>1, <stem>2 and so on.
  template <class T, size_t Count>
  void ReadNumbered(std::string_view stem, std::array<T, Count>& fields) const {
    for (size_t i = 0; i < Count; ++i) Read(std::string(stem) + std::to_string(i + 1), fields[i]);
  }

 private:
  struct Cell {
    std::string column;
    std::string value;
  };

  template <class T>
  T Decimal(std::string_view column) const;
  int EnumValue(std::string_view column, const std::vector<EnumMember>& members) const;
  [[noreturn]] void Reject(std::string_view column, std::string_view expected) const;

  std::string key;
  std::vector<Cell> cells;
  const Localizer* localizer;
};

using TableRows = std::vector<TableRow>;

// The rows in the order of the text. They refer to the localizer, which must outlive them. Throws a `TableError`.
TableRows ParseTableRows(std::string_view text, const Localizer& localizer);

}  // namespace ilyra
