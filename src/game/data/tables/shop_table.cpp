/*
 * Loads shop offers, finds them by id and lists them sorted.
 */
#include "game/data/tables/shop_table.h"

namespace ilyra {

void ShopData::Read(const TableRow& row) {
  row.Read(ShopTable::FIELD_ID, id);
  row.Read(ShopTable::FIELD_ORDER, order);
  row.Read(ShopTable::FIELD_VISABLE, visable);
  row.Read(ShopTable::FIELD_BANNER, banner);
}

ShopTable::Rows ShopTable::GetAllShopData() const {
  // Of several rows with one id, only the row that Find returns stays; the stable sort then leaves
  // equal orders in sequence.
  Rows offers = Where([&](const ShopData& offer) { return Find(offer.id) == &offer; });
  std::ranges::stable_sort(offers, {}, &ShopData::order);
  return offers;
}

const ShopData* ShopTable::GetShopData(std::string_view id) const { return Find(id); }

}  // namespace ilyra
