/*
 * Sorts bag weapons by comparing tuples of four ints, whose order depends on the sorting type.
 * Each case must return the same tuple type, or the lambda's return type can't be deduced.
 */
#include "game/equipment/bag/bag_sorting.h"

#include <algorithm>
#include <tuple>

namespace ilyra {

void SortBagEquipData(std::vector<BagEquipData>& weapons, SortingType type) {
  const auto keys = [type](const BagEquipData& w) {
    const int level = w.ilyraEquipData.level;
    // A weapon without a row counts as stage 0 and star 0.
    const int rank = w.weaponData ? w.weaponData->limitLv : 0;
    const int star = w.weaponData ? w.weaponData->star : 0;
    switch (type) {
      case SortingType::ATK_HIGH:
      case SortingType::ATK_LOW:
        return std::tuple(w.weaponAtk, level, rank, star);
      case SortingType::EVO_HIGH:
      case SortingType::EVO_LOW:
        return std::tuple(rank, level, w.weaponAtk, star);
      case SortingType::RARE_HIGH:
      case SortingType::RARE_LOW:
        return std::tuple(star, level, w.weaponAtk, rank);
      case SortingType::LV_HIGH:
      case SortingType::LV_LOW:
        break;
    }
    return std::tuple(level, w.weaponAtk, rank, star);
  };
  std::ranges::stable_sort(weapons, std::greater<>(), keys);
  // LOW orders are the odd values (LV_LOW is 1, ATK_LOW is 3), so SortingType must keep
  // alternating HIGH and LOW.
  if (static_cast<int>(type) % 2 == 1) std::ranges::reverse(weapons);
}

SortingType SortingTypeFromStored(int value) {
  return value >= 0 && value < kSortingTypeCount ? static_cast<SortingType>(value) : SortingType::LV_HIGH;
}

}  // namespace ilyra
