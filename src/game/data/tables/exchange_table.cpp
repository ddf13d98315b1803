#include "game/data/tables/exchange_table.h"

namespace ilyra {

void ExchangeData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("tab", tab);
  row.Read("type", type);
  row.Read("itemid", itemid);
  row.Read("count", count);
  row.Read("limit", limit);
  row.Read("type1", type1);
  row.Read("itemid1", itemid1);
  row.Read("count1", count1);
  row.Read("type2", type2);
  row.Read("itemid2", itemid2);
  row.Read("count2", count2);
  row.Read("type3", type3);
  row.Read("itemid3", itemid3);
  row.Read("count3", count3);
}

ExchangeTable::Rows ExchangeTable::GetDataByTab(std::string_view tab) const {
  return Where([&](const ExchangeData& offer) { return offer.tab == tab; });
}

}  // namespace ilyra
