#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// A flag that the player can show in the ranking.
struct FlagData {
  void Read(const TableRow& row);

  std::string id;
  std::string icon;
  bool visible = false;
  int order = 0;
};

class FlagTable : public Table<FlagData, &FlagData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "flag";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_ICON = "icon";
  static constexpr std::string_view FIELD_VISIBLE = "visible";
  static constexpr std::string_view FIELD_ORDER = "order";

  FlagTable() : Table("flagData") {}

  // Takes the visible flags only, and lists them by their order.
  void Setup(const TableRows& rows) override;

 private:
  bool Admits(const TableRow& row) const override;
};

}  // namespace ilyra
