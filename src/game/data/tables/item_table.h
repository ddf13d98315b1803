#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(ItemCategory, none, mine, cloth, book, scroll, card, chest, random, violet, sp, token);

struct ItemData {
  void Read(const TableRow& row);

  int id = 0;
  std::string name;
  int star = 0;
  ItemCategory category{};
  std::string icon;  // Below "ItemIcon/".
  int value = 0;     // For a random item, the drop group that it is drawn from.
  std::string des;
};

class ItemTable : public Table<ItemData, &ItemData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "item";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_STAR = "star";
  static constexpr std::string_view FIELD_CATEGORY = "category";
  static constexpr std::string_view FIELD_ICON = "icon";
  static constexpr std::string_view FIELD_VALUE = "value";
  static constexpr std::string_view FIELD_DES = "des";

  ItemTable() : Table("ItemTable") {}
};

// A line of a reward list.
struct RewardItemData : ItemData {
  RewardItemData() = default;
  RewardItemData(const ItemData& item, int count) : ItemData(item), count(count) {}

  int count = 0;
};

}  // namespace ilyra
