/*
 * Keeps each text in all its languages side by side in one record, found by its text id.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// One text in all six languages.
struct LocalizationData {
  void Read(const TableRow& row);

  // The key of the table, whose map holds a view of this string, so it must not change once the
  // row is stored.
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
  // The name used for loading and caching when the caller gives none.
  static constexpr std::string_view TABLE_NAME = "localization";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_CHINESE_TW = "chinese_tw";
  static constexpr std::string_view FIELD_CHINESE_CN = "chinese_cn";
  static constexpr std::string_view FIELD_JAPANESE = "japanese";
  static constexpr std::string_view FIELD_ENGLISH = "english";
  static constexpr std::string_view FIELD_KOREAN = "korean";
  static constexpr std::string_view FIELD_SPANISH = "spanish";

  LocalizationTable() : Table("LocalizationTable") {}
};

}  // namespace ilyra
