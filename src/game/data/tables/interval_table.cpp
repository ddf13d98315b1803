#include "game/data/tables/interval_table.h"

#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace ilyra {

void IntervalData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("name", name);
  row.Read("minAreaId", minAreaId);
  row.Read("maxAreaId", maxAreaId);
  row.Read("intervalWeight", intervalWeight);
  row.Read("count", count);
  row.ReadNumbered("star", star);
}

IntervalTable::Rows IntervalTable::GetIntervalList(int areaId) const {
  return Where(
      [&](const IntervalData& interval) { return interval.minAreaId <= areaId && areaId <= interval.maxAreaId; });
}

int IntervalTable::GetRandomCount(int id) const {
  const IntervalData* interval = Find(id);
  if (!interval) return 0;
  return Saturate<int>(static_cast<float>(interval->count) * Random::Range(countRate[0], countRate[1]));
}

}  // namespace ilyra
