#pragma once

#include "engine/scene/manager.h"
#include "game/services/cloud/cloud_save.h"
#include "game/services/cloud/cloud_session.h"
#include "game/services/ranking/ranking_client.h"

namespace ilyra {

// The game's way to the sign-in, the cloud save and the ranking service. Every callback is called once, on the main
// loop. Messages are for the developer's log; screens show texts of their own.
class IlyraLoginManager : public Manager<IlyraLoginManager> {
  ILYRA_COMPONENT(IlyraLoginManager, Component);

 public:
  using ReturnCode = CloudSession::ReturnCode;
  using CheckDateChangeData = ranking::CheckDateChangeData;
  using Block = ranking::Block;
  using RankingData = ranking::RankingData;
  using RankingUserData = ranking::RankingUserData;

  static constexpr LogKind kSecondCopyLogKind = LogKind::Warning;

  // False from the start of an attempt until it has succeeded.
  bool IsLogined() const { return session.IsLogined(); }
  // Answers (success, message, code), after 30 s at the latest. A sign-in that succeeds later still takes effect.
  void LoginCloudWithGoogle(CloudSession::OnResult callback) { session.LoginCloudWithGoogle(std::move(callback)); }
  // Signs in again, unseen, a player who has not signed out.
  void CheckGoogleIsLogin() { session.CheckGoogleIsLogin(); }
  void Logout() { session.Logout(); }

  // Uploads the text as the whole record. Answers (true, the time as decimal ticks), (false, "Timeout") after 30 s, or
  // (false, "") when the write failed or another upload has begun meanwhile.
  void SaveData(std::string jsonData, CloudSave::OnResult callback = nullptr) {
    save.SaveData(std::move(jsonData), std::move(callback));
  }
  // Saves the player's record, with its backup, and uploads it if the player is signed in.
  static void SaveAndUpload();
  // Answers (true, the record's JSON), (false, "") when there is no record, or (false, what went wrong).
  void LoadData(CloudSave::OnResult callback) { save.LoadData(std::move(callback)); }
  void SaveLastLoadTime(Ticks time, Callback<bool> callback) { save.SaveLastLoadTime(time, std::move(callback)); }
  // Of the last successful upload; 0 when there has been none.
  static Ticks GetLastSaveTime() { return CloudSave::GetLastSaveTime(); }

  // These two fail after 30 s.
  void CheckDateChange(std::string userId, RankingClient::OnDateChange callback);
  void UpdateUserInfo(RankingUserData entry, RankingClient::OnUpdate callback);
  // Without an id it asks as the record's `RankUid`. `order` is true for ascending, and day 0 is today.
  void GetRankingData(std::optional<std::string> userId, bool order, int dayOffset, int timeoutSeconds,
                      RankingClient::OnRanking callback);

 private:
  void OnDestroy() override { session.ReleaseAuth(); }

  CloudSave save;
  CloudSession session{save};
  RankingClient rankingClient;
};

}  // namespace ilyra
