/*
 * Reads the ranking flags, admits rows by their visible column and sorts what was taken.
 */
#include "game/data/tables/flag_table.h"

namespace ilyra {

void FlagData::Read(const TableRow& row) {
  row.Read(FlagTable::FIELD_ID, id);
  row.Read(FlagTable::FIELD_ICON, icon);
  row.Read(FlagTable::FIELD_VISIBLE, visible);
  row.Read(FlagTable::FIELD_ORDER, order);
}

void FlagTable::Setup(const TableRows& rows) {
  Table::Setup(rows);
  // Sorts after the base has filled the list; flags of equal order keep their row order.
  std::ranges::stable_sort(listTableData, {}, &FlagData::order);
}

// An exact match on the cell's text: "true" or "1" would not be admitted.
bool FlagTable::Admits(const TableRow& row) const { return row.Text(FIELD_VISIBLE) == "True"; }

}  // namespace ilyra
