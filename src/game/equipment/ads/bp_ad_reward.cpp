/*
 * Pays a watched video's BP straight into the player singleton; the member pointer picks which of
 * the record's timestamps is stamped.
 */
#include "game/equipment/ads/bp_ad_reward.h"

#include "engine/host/host.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/services/ilyra_login_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {

void PayBPForAd(Ticks PlayerRecord::*lastRewardTime, int bp, bool needCloudSave) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  player.*lastRewardTime = host().clock.UtcNow();
  player.UpdateBP(bp);
  // Saved after both changes, so the stamp and the BP are stored together. With no record
  // returned, nothing is uploaded.
  std::optional<std::string> record = IlyraPlayerData::SaveToStorage(true);
  if (record && needCloudSave && IlyraLoginManager::instance().IsLogined()) {
    IlyraLoginManager::instance().SaveData(std::move(*record));
  }
  OpenInfoDialog({.title = L("UI_SETTING_RECOVER_BP_DONE")});
}

}  // namespace ilyra
