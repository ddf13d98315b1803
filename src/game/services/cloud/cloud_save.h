#pragma once

#include <string>
#include <string_view>

#include "engine/core/ticks.h"
#include "engine/host/cloud.h"
#include "engine/routine/routine.h"

namespace ilyra {

// The copy of the player's record in the cloud database. Until it is bound to a user, every request fails.
// Why an upload failed, for the message of its result: "refused: HTTP 403: not your record", "too long: ...",
// "out of reach: ...", "failed: HTTP 500" or "canceled".
std::string DescribeUploadFailure(const Outcome<>& write);
// The text id that says in plain words why an upload failed, from the message of its result.
std::string_view UploadFailureTextId(std::string_view message);

class CloudSave : public Tracked {
 public:
  static constexpr std::string_view KEY_LAST_SAVE_TIME = "ilyra_last_save_time";

  using OnResult = Callback<bool, const std::string&>;

  void Bind(const std::string& userId);

  void SaveData(std::string jsonData, OnResult callback);
  void LoadData(OnResult callback);
  void SaveLastLoadTime(Ticks time, Callback<bool> callback);
  static Ticks GetLastSaveTime();

 private:
  void OnSaveResult(bool isSuccess, const std::string& message);
  Routine StartWaitTimeout_2();

  DatabasePath userDatabaseRef;
  DatabasePath lastLoadTimeDatabaseRef;
  // The callback and the watchdog belong to the latest upload alone.
  int latestUpload = 0;
  OnResult onSaveResultCallback;
  RoutineHandle watchdog;
};

}  // namespace ilyra
