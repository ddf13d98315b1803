/*
 * Finds the interval rows that cover an area and draws a varied kill count from a chosen row.
 */
#include "game/data/tables/interval_table.h"

#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace ilyra {

void IntervalData::Read(const TableRow& row) {
  row.Read(IntervalTable::FIELD_ID, id);
  row.Read(IntervalTable::FIELD_NAME, name);
  row.Read(IntervalTable::FIELD_MINAREAID, minAreaId);
  row.Read(IntervalTable::FIELD_MAXAREAID, maxAreaId);
  row.Read(IntervalTable::FIELD_INTERVALWEIGHT, intervalWeight);
  row.Read(IntervalTable::FIELD_COUNT, count);
  row.ReadNumbered(IntervalTable::FIELD_STAR, star);
}

IntervalTable::Rows IntervalTable::GetIntervalList(int areaId) const {
  // Both ends are inclusive and ranges may overlap: rows for 1 to 50 and 50 to 100 both cover area
  // 50.
  return Where(
      [&](const IntervalData& interval) { return interval.minAreaId <= areaId && areaId <= interval.maxAreaId; });
}

int IntervalTable::GetRandomCount(int id) const {
  const IntervalData* interval = Find(id);
  if (!interval) return 0;
  // A count of 100 gives a product between about 80 and 121 before it is converted to int.
  return Saturate<int>(static_cast<float>(interval->count) * Random::Range(countRate[0], countRate[1]));
}

}  // namespace ilyra
