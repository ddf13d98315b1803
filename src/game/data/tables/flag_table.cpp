#include "game/data/tables/flag_table.h"

namespace ilyra {

void FlagData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("icon", icon);
  row.Read("visible", visible);
  row.Read("order", order);
}

void FlagTable::Setup(const TableRows& rows) {
  Table::Setup(rows);
  std::ranges::stable_sort(listTableData, {}, &FlagData::order);
}

bool FlagTable::Admits(const TableRow& row) const { return row.Text("visible") == "True"; }

}  // namespace ilyra
