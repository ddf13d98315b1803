// The orders of the bag's weapon grid.
#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "game/data/record/ilyra_character_data.h"
#include "game/data/tables/weapon_table.h"

namespace ilyra {

// A weapon of the bag, with what it is sorted and captioned by, fixed when the grid is built.
struct BagEquipData {
  IlyraEquipData ilyraEquipData;
  const WeaponData* weaponData = nullptr;
  int weaponAtk = 0;
};

ILYRA_ENUM(SortingType, LV_HIGH, LV_LOW, ATK_HIGH, ATK_LOW, EVO_HIGH, EVO_LOW, RARE_HIGH, RARE_LOW);
inline constexpr int kSortingTypeCount = 8;

// Sorts weapons given in the order they were acquired. Every key goes from high to low, and weapons alike in all of
// them keep that order; a LOW order is its HIGH order turned round, ties included.
void SortBagEquipData(std::vector<BagEquipData>& weapons, SortingType type);

// A stored value that is no order reads as the first.
SortingType SortingTypeFromStored(int value);

}  // namespace ilyra
