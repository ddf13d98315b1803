#include "game/data/tables/shop_table.h"

namespace ilyra {

void ShopData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("order", order);
  row.Read("visable", visable);
  row.Read("banner", banner);
}

ShopTable::Rows ShopTable::GetAllShopData() const {
  Rows offers = Where([&](const ShopData& offer) { return Find(offer.id) == &offer; });
  std::ranges::stable_sort(offers, {}, &ShopData::order);
  return offers;
}

const ShopData* ShopTable::GetShopData(std::string_view id) const { return Find(id); }

}  // namespace ilyra
