/*
 * Defines a trade offer and the table that holds the offers by id. A row is flat, with what is
 * given followed by three numbered groups of type, item and count, and Costs turns those groups
 * into an array that can be looped over. The FIELD_ constants tie the members to their columns, so
 * a new column needs a member, a constant and a line in Read.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// none is fixed at -1, so weapon is 0 and a value-initialised type is weapon, not none.
ILYRA_ENUM(ExchangeType, none = -1, weapon, item);

struct ExchangeCost {
  ExchangeType type = ExchangeType::none;  // none for an empty slot.
  int itemid = 0;
  int count = 0;
};

// A trade offer: what it gives, then up to three costs.
struct ExchangeData {
  void Read(const TableRow& row);
  // Always gives three entries in column order, empty slots included, so a caller has to skip
  // those whose type is none.
  std::array<ExchangeCost, 3> Costs() const {
    return {{{type1, itemid1, count1}, {type2, itemid2, count2}, {type3, itemid3, count3}}};
  }

  int id = 0;
  std::string tab;
  ExchangeType type{};
  int itemid = 0;
  int count = 0;
  int limit = 0;
  ExchangeType type1{};
  int itemid1 = 0;
  int count1 = 0;
  ExchangeType type2{};
  int itemid2 = 0;
  int count2 = 0;
  ExchangeType type3{};
  int itemid3 = 0;
  int count3 = 0;
};

class ExchangeTable : public Table<ExchangeData, &ExchangeData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "exchange";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_TAB = "tab";
  static constexpr std::string_view FIELD_TYPE = "type";
  static constexpr std::string_view FIELD_ITEMID = "itemid";
  static constexpr std::string_view FIELD_COUNT = "count";
  static constexpr std::string_view FIELD_LIMIT = "limit";
  static constexpr std::string_view FIELD_TYPE1 = "type1";
  static constexpr std::string_view FIELD_ITEMID1 = "itemid1";
  static constexpr std::string_view FIELD_COUNT1 = "count1";
  static constexpr std::string_view FIELD_TYPE2 = "type2";
  static constexpr std::string_view FIELD_ITEMID2 = "itemid2";
  static constexpr std::string_view FIELD_COUNT2 = "count2";
  static constexpr std::string_view FIELD_TYPE3 = "type3";
  static constexpr std::string_view FIELD_ITEMID3 = "itemid3";
  static constexpr std::string_view FIELD_COUNT3 = "count3";

  ExchangeTable() : Table("ExchangeTable") {}

  Rows GetDataByTab(std::string_view tab) const;
};

}  // namespace ilyra
