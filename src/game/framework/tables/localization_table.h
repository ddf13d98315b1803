#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// One text in all six languages.
struct LocalizationData {
  void Read(const TableRow& row);

  std::string id;
  std::string chinese_tw;
  std::string chinese_cn;
  std::string japanese;
  std::string english;
  std::string korean;
  std::string spanish;
};

class LocalizationTable : public Table<LocalizationData, &LocalizationData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "localization";

  LocalizationTable() : Table("LocalizationTable") {}
};

}  // namespace ilyra
