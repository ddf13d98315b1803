/*
 * Looks each frame at how the last writes of the save file and the settings went, and shows a
 * notice when that turns from working to failing or back. `Update` picks the text and starts
 * `Show`, which waits until `Load` is through. The flag `isLoading` ties the two routines
 * together, and `showing` holds the display that is under way.
 */
#include "game/widgets/save_notice.h"

#include <cerrno>

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/scenes/scene_manager.h"

namespace ilyra {
namespace {

constexpr std::string_view kSettingsFile = "settings.json";
constexpr int kOpenState = StateHash("Base Layer.open");
constexpr int kCloseState = StateHash("Base Layer.close");
constexpr float kShowSeconds = 6;

}  // namespace

ILYRA_DECLARE(SaveNotice) {}

std::error_code SaveNotice::CurrentWriteError() {
  const Files& files = host().files;
  // The save file is asked first, so its error is the one reported when both writes fail.
  if (const std::error_code save = files.WriteError(IlyraPlayerData::PATH_SAVEFILE)) return save;
  return files.WriteError(kSettingsFile);
}

std::string_view SaveNotice::ReasonTextId(std::error_code error) {
  if (error == std::errc::no_space_on_device) return "COMMONUI_SAVE_REASON_FULL";
  if (error == std::errc::file_too_large) return "COMMONUI_SAVE_REASON_TOO_LARGE";
  // There is no portable name for a quota that is used up.
  const bool isErrno = error.category() == std::generic_category() || error.category() == std::system_category();
  // In another category the same number could mean something else.
  if (isErrno && error.value() == EDQUOT) return "COMMONUI_SAVE_REASON_QUOTA";
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    return "COMMONUI_SAVE_REASON_LOCKED";
  }
  return "COMMONUI_SAVE_REASON_OTHER";
}

void SaveNotice::OnCreated() {
  object().size = kCanvasSize;
  object().order = kOrder;
}

void SaveNotice::Update() {
  const std::error_code error = CurrentWriteError();
  // Only a change between working and failing passes. If a full disk turns into a locked one, the
  // notice isn't shown again with the new reason.
  if (static_cast<bool>(error) == isFailing) return;
  isFailing = static_cast<bool>(error);
  if (isFailing) {
    Log::Warning("The player is told that the game can't be saved: {}", error.message());
    shown = L("COMMONUI_SAVE_FAILED", true) + "\n" + L(ReasonTextId(error));
  } else {
    Log::Info("The player is told that the game is saved again");
    shown = L("COMMONUI_SAVE_RESUMED");
  }
  // After a failed load `notice` is still empty, so the next change tries the load again.
  if (!notice && !isLoading) StartRoutine(Load());
  // The wait of an earlier notice would otherwise run out and close this one too soon.
  showing.Kill();
  showing = StartRoutine(Show());
}

// The notice is loaded when it is first needed, and kept; a failed load leaves only the log.
Routine SaveNotice::Load() {
  isLoading = true;
  notice = co_await ResourceManager::instance().StartLoadObject<Object>(PATH_ASSET, &object());
  isLoading = false;
  if (!notice) co_return;
  animator = notice->GetComponent<Animator>();
  if (Object* message = notice->Find("message")) textMessage = message->GetComponent<Text>();
}

Routine SaveNotice::Show() {
  co_await Until([this] { return !isLoading; });
  if (!notice || !animator || !textMessage) co_return;
  textMessage->text = shown;
  animator->Restart(kOpenState);
  // A save at a scene change fails under the loading screen; the player reads the notice once it is gone.
  co_await Until([] { return !SceneManager::instance().IsCovered(); });
  // The time counts from when the screen is uncovered, not from the opening.
  co_await RealSeconds(kShowSeconds);
  animator->Restart(kCloseState);
}

}  // namespace ilyra
