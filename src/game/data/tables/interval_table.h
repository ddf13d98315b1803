#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// How often realms turn up in a range of areas, and how good they are.
struct IntervalData {
  void Read(const TableRow& row);

  int id = 0;
  std::string name;
  int minAreaId = 0;
  int maxAreaId = 0;
  int intervalWeight = 0;     // Among the rows that cover an area.
  int count = 0;              // Kills until the next realm is found.
  std::array<int, 5> star{};  // The weights of the realm's star ratings.
};

class IntervalTable : public Table<IntervalData, &IntervalData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "interval";
  // FIELD_STAR also begins the numbered columns star1 to star5.
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_MINAREAID = "minAreaId";
  static constexpr std::string_view FIELD_MAXAREAID = "maxAreaId";
  static constexpr std::string_view FIELD_INTERVALWEIGHT = "intervalWeight";
  static constexpr std::string_view FIELD_COUNT = "count";
  static constexpr std::string_view FIELD_STAR = "star";
  // The bounds of the random factor on a row's count.
  static constexpr std::array<float, 2> countRate{0.8f, 1.21f};

  IntervalTable() : Table("IntervalTable") {}

  Rows GetIntervalList(int areaId) const;
  // 0 for an id without a row.
  int GetRandomCount(int id) const;
};

}  // namespace ilyra
