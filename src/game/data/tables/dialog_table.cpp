/*
 * Reads the dialog commands and gathers them into one script per category, in the order of the
 * text. `records` owns the rows, while the map holds only views and pointers into them, so the
 * rows must stay in place as long as the map is used.
 */
#include "game/data/tables/dialog_table.h"

namespace ilyra {
namespace {

// Rows that the authors keep for trying things out.
constexpr std::string_view kTestCategory = "TEST";

}  // namespace

void DialogData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("category", category);
  row.Read("type", type);
  row.Read("note", note);
  row.Read("value0", value0);
  row.Read("value1", value1);
  row.Read("value2", value2);
  row.Read("value3", value3);
  row.Read("value4", value4);
  row.Read("value5", value5);
  row.Read("english_value0", english_value0);
  row.Read("english_value1", english_value1);
  row.Read("japanese_value0", japanese_value0);
  row.Read("japanese_value1", japanese_value1);
  row.Read("chinese_cn_value0", chinese_cn_value0);
  row.Read("chinese_cn_value1", chinese_cn_value1);
  row.Read("korean_value0", korean_value0);
  row.Read("korean_value1", korean_value1);
  row.Read("spanish_value0", spanish_value0);
  row.Read("spanish_value1", spanish_value1);
}

void DialogTable::Setup(const TableRows& rows) {
  for (const TableRow& text : rows) {
    // Skipped before a record is made, so looking for this category finds no script.
    if (text.Text("category") == kTestCategory) continue;
    // A deque doesn't move its elements when one is added at the end. In a vector, growth would
    // leave the pointers and keys taken below dangling.
    DialogData& row = records.emplace_back();
    row.Read(text);
    // The key is a view of the row's own `category`, so the row has to be read first and its
    // category must not change afterwards.
    dicTableData[row.category].push_back(&row);
  }
  // Counts scripts, not rows: five rows in two categories log 2.
  LogCount("DialogTable", dicTableData.size());
}

const DialogTable::Rows* DialogTable::FindScript(std::string_view category) const {
  const auto found = dicTableData.find(category);
  return found == dicTableData.end() ? nullptr : &found->second;
}

}  // namespace ilyra
