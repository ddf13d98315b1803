/*
 * Decides what drops for a list of drop groups, with at most one row from each entry of the list.
 * The category of a group's first row chooses the way: a draw among all its rows by weight, or a
 * single roll for that first row. Rows are returned as pointers into the table.
 */
#include "game/data/tables/dropgroup_table.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/weighted_draw.h"

namespace ilyra {
namespace {

const DropgroupData* RollChance(const DropgroupData& drop, float factor) {
  // `value` counts hundredths of a percent: 250 is 2.5 percent, and a factor of 2 makes it 5. The
  // cast comes before the division, which would otherwise cut 2.5 down to 2.
  const float percent = static_cast<float>(drop.value) / 100 * factor;
  return Random::Range(0.0f, 100.0f) <= percent ? &drop : nullptr;
}

// Of a chance group, only the first row can ever be given.
const DropgroupData* Draw(const DropgroupTable::Rows& group, float partnerCardDrop) {
  // The group must have a row, which the caller checks before it calls.
  const DropgroupData& first = *group.front();
  switch (first.category) {
    case DropgroupCategory::weight:
      // Here `value` is a row's weight within the group, not a chance.
      return DrawByWeight(group, &DropgroupData::value);
    case DropgroupCategory::chances:
      return RollChance(first, 1);
    case DropgroupCategory::cardChances:
      // Only this category is scaled by `partnerCardDrop`; at 1 it rolls just as `chances` does.
      return RollChance(first, partnerCardDrop);
  }
  Log::Error("list[0].category={}", static_cast<int>(first.category));
  return nullptr;
}

}  // namespace

void DropgroupData::Read(const TableRow& row) {
  row.Read(DropgroupTable::FIELD_ID, id);
  row.Read(DropgroupTable::FIELD_DROPGROUPID, dropGroupId);
  row.Read(DropgroupTable::FIELD_TYPE, type);
  row.Read(DropgroupTable::FIELD_ITEMID, itemId);
  row.Read(DropgroupTable::FIELD_COUNT, count);
  row.Read(DropgroupTable::FIELD_CATEGORY, category);
  row.Read(DropgroupTable::FIELD_VALUE, value);
}

const DropgroupData* DropgroupTable::GetDropgroupData(int dropGroupId) const {
  return First([&](const DropgroupData& drop) { return drop.dropGroupId == dropGroupId; });
}

DropgroupTable::Rows DropgroupTable::GetDropgroup(int dropGroupId) const {
  return Where([&](const DropgroupData& drop) { return drop.dropGroupId == dropGroupId; });
}

// The drops follow the order of the ids, and an id given twice is drawn twice. The result can be
// shorter than the list: three ids of which one roll fails give two drops.
DropgroupTable::Rows DropgroupTable::GetDropgroupDataListByDropGroupId(const std::vector<int>& dropGroupIds,
                                                                       float partnerCardDrop) const {
  Rows drops;
  for (const int dropGroupId : dropGroupIds) {
    const Rows group = GetDropgroup(dropGroupId);
    if (group.empty()) {
      // An unknown group is logged and passed over, so the groups after it are still drawn.
      Log::Error("can't find DropgroupData, dropGroupId={}", dropGroupId);
    } else if (const DropgroupData* drop = Draw(group, partnerCardDrop)) {
      drops.push_back(drop);
    }
  }
  return drops;
}

}  // namespace ilyra
