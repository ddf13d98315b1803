#include "game/services/cloud/cloud_save.h"

#include "engine/core/strings.h"
#include "engine/host/host.h"

namespace ilyra {
namespace {

constexpr float kUploadTimeoutSeconds = 30;

}  // namespace

void CloudSave::Bind(const std::string& userId) {
  userDatabaseRef = {"users", userId};
  lastLoadTimeDatabaseRef = {"users", userId, "LastLoadTime"};
}

void CloudSave::SaveData(std::string jsonData, OnResult callback) {
  const int upload = ++latestUpload;
  const OnResult replaced = std::exchange(onSaveResultCallback, std::move(callback));
  watchdog.Kill();
  watchdog = StartRoutine(StartWaitTimeout_2());
  const auto onWritten = [this, upload](const Outcome<>& write) {
    const std::string time = write.IsSuccess() ? std::to_string(host().clock.UtcNow()) : "";
    if (write.IsSuccess()) host().settings.SetString(KEY_LAST_SAVE_TIME, time);
    if (upload == latestUpload) OnSaveResult(write.IsSuccess(), time);
  };
  host().cloudDatabase.Write(userDatabaseRef, std::move(jsonData), {this, onWritten});
  replaced(false, "");
}

void CloudSave::LoadData(OnResult callback) {
  const auto onRead = [callback = std::move(callback)](const Outcome<std::optional<std::string>>& read) {
    if (!read.IsSuccess()) return callback(false, "LoadData failed: " + (read.IsCanceled() ? "canceled" : read.error));
    callback(read.value.has_value(), read.value.value_or(""));
  };
  host().cloudDatabase.Read(userDatabaseRef, {this, onRead});
}

void CloudSave::SaveLastLoadTime(Ticks time, Callback<bool> callback) {
  const auto onWritten = [callback = std::move(callback)](const Outcome<>& write) { callback(write.IsSuccess()); };
  host().cloudDatabase.Write(lastLoadTimeDatabaseRef, std::to_string(time), {this, onWritten});
}

Ticks CloudSave::GetLastSaveTime() {
  return ParseNumber<Ticks>(host().settings.GetString(KEY_LAST_SAVE_TIME)).value_or(0);
}

void CloudSave::OnSaveResult(bool isSuccess, const std::string& message) {
  watchdog.Kill();
  std::exchange(onSaveResultCallback, nullptr)(isSuccess, message);
}

Routine CloudSave::StartWaitTimeout_2() {
  co_await RealSeconds(kUploadTimeoutSeconds);
  OnSaveResult(false, "Timeout");
}

}  // namespace ilyra
