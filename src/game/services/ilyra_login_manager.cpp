/*
 * Saves the player's record and passes it on for upload, and runs the ranking client's requests as
 * routines. The ranking calls return without waiting, and their answers arrive through the
 * callbacks.
 */
#include "game/services/ilyra_login_manager.h"

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra {

ILYRA_DECLARE(IlyraLoginManager) {}

void IlyraLoginManager::SaveAndUpload() {
  std::optional<std::string> json = IlyraPlayerData::SaveToStorage(/*backupSave=*/true);
  // Without JSON from the save there is nothing to upload, and without a sign-in the record is
  // only stored.
  if (json && instance().IsLogined()) instance().SaveData(std::move(*json));
}

void IlyraLoginManager::CheckDateChange(std::string userId, RankingClient::OnDateChange callback) {
  StartRoutine(rankingClient.StartCheckDateChange(std::move(userId), std::move(callback)));
}

void IlyraLoginManager::UpdateUserInfo(RankingUserData entry, RankingClient::OnUpdate callback) {
  StartRoutine(rankingClient.StartUpdateUserInfo(std::move(entry), std::move(callback)));
}

void IlyraLoginManager::GetRankingData(std::optional<std::string> userId, bool order, int dayOffset, int timeoutSeconds,
                                       RankingClient::OnRanking callback) {
  // Only an absent id is replaced by the record's; one that is present but empty is passed on as
  // it is.
  StartRoutine(rankingClient.StartGetRankingData(userId.value_or(IlyraPlayerData::instance().RankUid), order, dayOffset,
                                                 timeoutSeconds, std::move(callback)));
}

}  // namespace ilyra
