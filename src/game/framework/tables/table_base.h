// What all tables share.
//
// A table class names each column of its text once, as a `FIELD_` constant, and its row record is a plain struct whose
// `Read` reads each of those columns once. The table owns its rows and hands them out as `const Row*`, null where there
// is none. They stay valid for as long as the game runs, even when the table has
// been reloaded since, so they may be kept across frames and sent with events.
#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/framework/tables/table_rows.h"

namespace ilyra {

class TableBase {
 public:
  // Marks an empty cell in the text columns that may be empty.
  static constexpr std::string_view FIELD_EMPTY = "0";

  TableBase() = default;
  virtual ~TableBase() = default;
  TableBase(const TableBase&) = delete;
  TableBase& operator=(const TableBase&) = delete;

  // Builds the table. Throws a `TableError` at the first cell that is missing or does not parse.
  virtual void Setup(const TableRows& rows) = 0;

 protected:
  static void LogCount(std::string_view logName, size_t count);
};

// A table of `RowType` records whose key is the member `KeyField`, an integer or a text.
template <class RowType, auto KeyField>
class Table : public TableBase {
 public:
  using Row = RowType;
  using Rows = std::vector<const Row*>;
  // A text key is a view of the row's own field.
  using Key = std::conditional_t<std::is_same_v<decltype(KeyField), int Row::*>, int, std::string_view>;

  // Of rows with the same key, the last one.
  std::unordered_map<Key, const Row*> dicTableData;
  // Every row, in the order of the text.
  Rows listTableData;

  void Setup(const TableRows& rows) override {
    for (const TableRow& text : rows) {
      if (!Admits(text)) continue;
      Row& row = records.emplace_back();
      row.Read(text);
      dicTableData[row.*KeyField] = &row;
      listTableData.push_back(&row);
    }
    if (!logName.empty()) LogCount(logName, dicTableData.size());
  }

  const Row* Find(Key key) const {
    const auto found = dicTableData.find(key);
    return found == dicTableData.end() ? nullptr : found->second;
  }

 protected:
  // A table without a name for the log is built silently.
  explicit Table(std::string_view logName = {}) : logName(logName) {}

  virtual bool Admits(const TableRow&) const { return true; }

  // The searches go through the rows in the order of the text.
  Rows Where(std::predicate<const Row&> auto matches) const {
    Rows found;
    for (const Row* row : listTableData) {
      if (matches(*row)) found.push_back(row);
    }
    return found;
  }
  const Row* First(std::predicate<const Row&> auto matches) const {
    return FirstOf(listTableData.begin(), listTableData.end(), matches);
  }
  const Row* Last(std::predicate<const Row&> auto matches) const {
    return FirstOf(listTableData.rbegin(), listTableData.rend(), matches);
  }

 private:
  static const Row* FirstOf(auto begin, auto end, auto matches) {
    const auto found = std::find_if(begin, end, [&](const Row* row) { return matches(*row); });
    return found == end ? nullptr : *found;
  }

  std::string_view logName;
  std::deque<Row> records;
};

}  // namespace ilyra
