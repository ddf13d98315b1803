#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// One command of a dialog script. An empty cell holds FIELD_EMPTY.
struct DialogData {
  void Read(const TableRow& row);

  std::string id;
  std::string category;
  std::string type;  // The command word.
  std::string note;
  std::string value0;  // For a text command, the speaker in Traditional Chinese.
  std::string value1;  // For a text command, the line in Traditional Chinese.
  std::string value2;
  std::string value3;
  std::string value4;
  std::string value5;
  std::string english_value0;
  std::string english_value1;
  std::string japanese_value0;
  std::string japanese_value1;
  std::string chinese_cn_value0;
  std::string chinese_cn_value1;
  std::string korean_value0;
  std::string korean_value1;
  std::string spanish_value0;
  std::string spanish_value1;
};

class DialogTable : public TableBase {
 public:
  using Rows = std::vector<const DialogData*>;
  static constexpr std::string_view TABLE_NAME = "dialog";

  void Setup(const TableRows& rows) override;
  // Null for a category without rows.
  const Rows* FindScript(std::string_view category) const;

  // The script of each category, in the order of the text.
  std::unordered_map<std::string_view, Rows> dicTableData;

 private:
  std::deque<DialogData> records;
};

}  // namespace ilyra
