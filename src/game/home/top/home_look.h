// What the player has unlocked of the home screen's portraits and backgrounds.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/tables/index_set_table.h"

namespace ilyra {

struct LookProgress {
  std::vector<int> ownedCardIds;
  int64_t clearMap = 0;
};

// A portrait may wait for a partner or a cleared map; a background only for a cleared map.
bool IsLookLocked(const IndexSetData& look, const LookProgress& progress);

LookProgress CurrentLookProgress();

}  // namespace ilyra
