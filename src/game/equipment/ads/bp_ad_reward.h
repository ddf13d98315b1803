#pragma once

#include "engine/core/ticks.h"
#include "game/data/record/player_record.h"

namespace ilyra {

// Pays the BP of a video watched to the end. The screen that offered it may have closed while the video ran, so
// nothing here needs it: the kind's time is stamped, the BP added up to the maximum, the record saved with its backup
// copy and, when `needCloudSave` and signed in, uploaded; a notice tells the player over whatever screen is open.
void PayBPForAd(Ticks PlayerRecord::*lastRewardTime, int bp, bool needCloudSave);

}  // namespace ilyra
