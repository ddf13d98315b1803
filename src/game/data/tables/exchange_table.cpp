/*
 * Fills a trade offer from a table row and picks out the offers of a tab. The three cost slots are
 * read into separate numbered fields, which ExchangeData::Costs gathers into an array.
 */
#include "game/data/tables/exchange_table.h"

namespace ilyra {

void ExchangeData::Read(const TableRow& row) {
  row.Read(ExchangeTable::FIELD_ID, id);
  row.Read(ExchangeTable::FIELD_TAB, tab);
  row.Read(ExchangeTable::FIELD_TYPE, type);
  row.Read(ExchangeTable::FIELD_ITEMID, itemid);
  row.Read(ExchangeTable::FIELD_COUNT, count);
  row.Read(ExchangeTable::FIELD_LIMIT, limit);
  row.Read(ExchangeTable::FIELD_TYPE1, type1);
  row.Read(ExchangeTable::FIELD_ITEMID1, itemid1);
  row.Read(ExchangeTable::FIELD_COUNT1, count1);
  row.Read(ExchangeTable::FIELD_TYPE2, type2);
  row.Read(ExchangeTable::FIELD_ITEMID2, itemid2);
  row.Read(ExchangeTable::FIELD_COUNT2, count2);
  row.Read(ExchangeTable::FIELD_TYPE3, type3);
  row.Read(ExchangeTable::FIELD_ITEMID3, itemid3);
  row.Read(ExchangeTable::FIELD_COUNT3, count3);
}

// Compares the whole tab text, case included; a tab that no offer names gives an empty list.
ExchangeTable::Rows ExchangeTable::GetDataByTab(std::string_view tab) const {
  return Where([&](const ExchangeData& offer) { return offer.tab == tab; });
}

}  // namespace ilyra
