/*
 * Copies the cells of one row into a record, a field per language. Every column is required: a row
 * that lacks one translation fails the whole table.
 */
#include "game/framework/tables/localization_table.h"

namespace ilyra {

void LocalizationData::Read(const TableRow& row) {
  row.Read(LocalizationTable::FIELD_ID, id);
  row.Read(LocalizationTable::FIELD_CHINESE_TW, chinese_tw);
  row.Read(LocalizationTable::FIELD_CHINESE_CN, chinese_cn);
  row.Read(LocalizationTable::FIELD_JAPANESE, japanese);
  row.Read(LocalizationTable::FIELD_ENGLISH, english);
  row.Read(LocalizationTable::FIELD_KOREAN, korean);
  row.Read(LocalizationTable::FIELD_SPANISH, spanish);
}

}  // namespace ilyra
