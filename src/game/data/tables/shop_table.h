/*
 * Declares a shop offer and its table, which is keyed by a string id instead of a number.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

struct ShopData {
  void Read(const TableRow& row);

  std::string id;
  int order = 0;
  // GetAllShopData doesn't filter on this, so its callers also get the offers where it is false.
  bool visable = false;
  std::string banner;  // Below "Banner/".
};

class ShopTable : public Table<ShopData, &ShopData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "shop";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_ORDER = "order";
  static constexpr std::string_view FIELD_VISABLE = "visable";
  static constexpr std::string_view FIELD_BANNER = "banner";
  static constexpr std::string_view ID_COST_VIOLET = "costViolet";
  static constexpr std::string_view ID_COST_VIOLET_LIMIT = "costViolet_limit";

  ShopTable() : Table("ShopTable") {}

  // One row for each id, by their order.
  Rows GetAllShopData() const;
  // Gives the same row for an id as GetAllShopData lists, since both rely on Find.
  const ShopData* GetShopData(std::string_view id) const;
};

}  // namespace ilyra
