/*
 * Writes the player's record to the cloud database, reads it back, and notes when it was last
 * loaded. `Bind` sets the paths that the requests use. An upload is raced against a timer: the
 * write's answer or the timeout goes through `OnSaveResult`, which stops the timer and hands the
 * result to the waiting callback. Failures become messages whose opening words
 * `UploadFailureTextId` later turns into a text id.
 */
#include "game/services/cloud/cloud_save.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/host.h"

namespace ilyra {
namespace {

constexpr float kUploadTimeoutSeconds = 30;

constexpr int kHttpPayloadTooLarge = 413;
constexpr int kHttpFirstServerError = 500;
// The cause goes on the cloud screen above the plain words and its button; what the service said may be of any length.
constexpr size_t kMaxCauseCharacters = 120;

// The cause on one line and cut short, whatever the service put into it.
std::string OneShortLine(std::string_view text) {
  std::u32string line;
  for (const char32_t c : DecodeUtf8(text)) {
    // Control characters such as line breaks count as blanks. Skipping a blank at the start or
    // after another makes " a\r\n b" into "a b".
    const bool isBlank = c <= U' ' || c == U'\x7F';
    if (isBlank && (line.empty() || line.back() == U' ')) continue;
    line += isBlank ? U' ' : c;
  }
  while (!line.empty() && line.back() == U' ') line.pop_back();
  if (line.size() <= kMaxCauseCharacters) return EncodeUtf8(line);
  // The cut counts decoded characters, not bytes, so it can't split one. 119 characters and the
  // ellipsis make the limit of 120.
  return EncodeUtf8(std::u32string_view(line).substr(0, kMaxCauseCharacters - 1)) + "…";
}

}  // namespace

std::string DescribeUploadFailure(const Outcome<>& write) {
  if (write.IsCanceled()) return "canceled";
  const std::string cause = OneShortLine(write.error);
  // No status means that no answer came from the service.
  if (write.status.empty()) return "out of reach: " + cause;
  // A status that is not a number counts as 0 and so ends as "refused". Likewise 403 is refused,
  // while 503 is failed.
  const int status = ParseNumber<int>(write.status).value_or(0);
  if (status == kHttpPayloadTooLarge || write.error.find("too long") != std::string::npos) {
    return "too long: " + cause;
  }
  return (status >= kHttpFirstServerError ? "failed: " : "refused: ") + cause;
}

std::string_view UploadFailureTextId(std::string_view message) {
  // These openings must match the ones `DescribeUploadFailure` writes. "failed: " and "canceled"
  // fall through to the last text.
  if (message.starts_with("out of reach")) return "SETTINGSUI_SAVE_FAILED_UNREACHABLE";
  if (message.starts_with("too long")) return "SETTINGSUI_SAVE_FAILED_TOO_LONG";
  if (message.starts_with("refused")) return "SETTINGSUI_SAVE_FAILED_REFUSED";
  if (message == "Timeout") return "SETTINGSUI_SAVE_FAILED_TIMEOUT";
  return "SETTINGSUI_SAVE_FAILED_OTHER";
}

void CloudSave::Bind(const std::string& userId) {
  userDatabaseRef = {"users", userId};
  lastLoadTimeDatabaseRef = {"users", userId, "LastLoadTime"};
}

void CloudSave::SaveData(std::string jsonData, OnResult callback) {
  // The number lets a late answer be recognised: if upload 1 is answered after upload 2 began, 1
  // no longer equals `latestUpload`, and the callback of upload 2 is left alone.
  const int upload = ++latestUpload;
  const OnResult replaced = std::exchange(onSaveResultCallback, std::move(callback));
  watchdog.Kill();
  watchdog = StartRoutine(StartWaitTimeout_2());
  const auto onWritten = [this, upload](const Outcome<>& write) {
    const std::string time = write.IsSuccess() ? std::to_string(host().clock.UtcNow()) : "";
    // Done for a replaced or timed-out upload too, since its data was written all the same.
    if (write.IsSuccess()) host().settings.SetString(KEY_LAST_SAVE_TIME, time);
    if (!write.IsSuccess()) Log::Warning("The cloud copy could not be written: {}", DescribeUploadFailure(write));
    if (upload == latestUpload)
      OnSaveResult(write.IsSuccess(), write.IsSuccess() ? time : DescribeUploadFailure(write));
  };
  host().cloudDatabase.Write(userDatabaseRef, std::move(jsonData), {this, onWritten});
  // The replaced caller is told last, when the new upload is fully set up, so it may start another
  // from its callback. On a first upload `replaced` is empty, so this relies on an empty
  // `Callback` being callable.
  replaced(false, "");
}

void CloudSave::LoadData(OnResult callback) {
  const auto onRead = [callback = std::move(callback)](const Outcome<std::optional<std::string>>& read) {
    if (!read.IsSuccess()) return callback(false, "LoadData failed: " + (read.IsCanceled() ? "canceled" : read.error));
    // A read that works but finds no record gives false with an empty message, whereas a failed
    // read gives false with a cause.
    callback(read.value.has_value(), read.value.value_or(""));
  };
  host().cloudDatabase.Read(userDatabaseRef, {this, onRead});
}

void CloudSave::SaveLastLoadTime(Ticks time, Callback<bool> callback) {
  const auto onWritten = [callback = std::move(callback)](const Outcome<>& write) { callback(write.IsSuccess()); };
  host().cloudDatabase.Write(lastLoadTimeDatabaseRef, std::to_string(time), {this, onWritten});
}

Ticks CloudSave::GetLastSaveTime() {
  // A time that is missing or unreadable gives 0.
  return ParseNumber<Ticks>(host().settings.GetString(KEY_LAST_SAVE_TIME)).value_or(0);
}

void CloudSave::OnSaveResult(bool isSuccess, const std::string& message) {
  watchdog.Kill();
  // The member is emptied before the call, so a callback that starts a new upload does not have
  // its new callback wiped.
  std::exchange(onSaveResultCallback, nullptr)(isSuccess, message);
}

Routine CloudSave::StartWaitTimeout_2() {
  co_await RealSeconds(kUploadTimeoutSeconds);
  // Only the waiting ends here; the write itself is not withdrawn.
  OnSaveResult(false, "Timeout");
}

}  // namespace ilyra
