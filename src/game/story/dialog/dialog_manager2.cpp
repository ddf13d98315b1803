/*
 * Runs a dialog script as one routine: Play loads the table, State_Next awaits the command of one
 * row after another, and EndDialog cleans up before the finish callback is called. The buttons do
 * not move the script themselves; they set a flag, toggle objects or pass a tap to the boxes. A
 * shared service holds the live copy, and a second copy destroys itself without touching the
 * battle. Enabling the live copy pauses the battle and later hides its cameras, and disabling it
 * gives them back, subject to the mode and to whether another dialog is live.
 */
#include "game/story/dialog/dialog_manager2.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/dialog/dialog_boxes.h"
#include "game/story/dialog/dialog_cells.h"
#include "game/story/dialog/dialog_commands.h"
#include "game/story/dialog/dialog_log.h"
#include "game/story/dialog/dialog_resources.h"
#include "game/story/dialog/dialog_scenery.h"
#include "game/story/dialog/dialog_sound.h"

namespace ilyra {
namespace {

// By then the dialog covers the battle, which need not be drawn.
constexpr float kHideCamerasAfter = 2;

struct LiveDialog : Service<LiveDialog> {
  Ref<DialogManager2> m_instance;
};

}  // namespace

ILYRA_DECLARE(DialogManager2) {
  FIELD(canvasGroup);
  FIELD(boxes);
  FIELD(log);
  FIELD(resources);
  FIELD(scenery);
  FIELD(sound);
  FIELD(btnLog);
  FIELD(btnSkip);
  HANDLER(OnClickDialogButton);
  HANDLER(OnClickMenuBtn);
  HANDLER(OnClickLogBtn);
  HANDLER(OnClickSkipBtn);
}

bool DialogManager2::IsPlaying() { return LiveDialog::instance().m_instance; }

void DialogManager2::Awake() {
  // Has to be asked before this copy enters itself in the service, or it would take itself for the
  // first one. The answer is kept because the other methods may still be called on a copy that is
  // being destroyed.
  isSecondCopy = IsPlaying();
  if (isSecondCopy) {
    Log::Warning("DialogManager2 has been instantiated.");
    return object().Destroy();
  }
  LiveDialog::instance().m_instance = this;
  object().name = "DialogManager2";
  object().KeepAcrossScenes();
}

void DialogManager2::OnEnable() {
  if (isSecondCopy) return;
  SendEvent(EventID::BattlePauseEvent, false);
  // The handle is kept so that RestoreBattleCameras can cancel the call when a dialog ends before
  // the two seconds are over.
  hidingCameras = CallAfter(kHideCamerasAfter, {this, &DialogManager2::HideBattleCameras});
}

void DialogManager2::OnDisable() {
  if (isSecondCopy) return;
  RestoreBattleCameras();
  // The battle stays paused if the callback has started another dialog.
  const DialogManager2* live = LiveDialog::instance().m_instance;
  // Null is the normal case after EndDialog, and `live == this` covers a dialog that is disabled
  // in the middle of its script. With a different live copy, resuming here would undo the pause
  // that the other one has asked for.
  if (!live || live == this) SendEvent(EventID::BattlePauseEvent, true);
}

void DialogManager2::StartDialog(const std::string& dialogCategory, DialogFinish dialogFinishCallback, bool isOP) {
  Log::Info("StartDialog: dialogCategory={}", dialogCategory);
  // A second copy plays nothing but reports the category as finished at once, so its caller is not
  // left waiting.
  if (isSecondCopy) return dialogFinishCallback(dialogCategory);
  currenDialogFinishCallback = std::move(dialogFinishCallback);
  isOPMode = isOP;
  boxes->currentLanguage = LocalizationManager::instance().CurrentLanguage;
  StartRoutine(Play(dialogCategory));
}

// Takes the category by value because the routine goes on after StartDialog has returned, when the
// caller's string may be gone.
Routine DialogManager2::Play(std::string category) {
  Pending<const DialogTable*> loaded;
  TableManager::instance().LoadTable<DialogTable>(
      DialogTable::TABLE_NAME,
      // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a plain lambda, not a coroutine
      {&loaded, [&loaded](const std::string&, const DialogTable* table) { loaded.Set(table); }});
  const DialogTable* dialogTable = co_await loaded;
  // A table that failed to load and an unknown category take the same path: an error is logged,
  // then the clean-up and the callback follow as after a played script.
  if (const DialogTable::Rows* script = dialogTable ? dialogTable->FindScript(category) : nullptr) {
    currentDialogCategory = *script;
    log->Build(currentDialogCategory, boxes->currentLanguage);
    while (co_await State_Next()) continue;
  } else {
    Log::Error("StartDialog: dialogCategory錯誤={}", category);
  }
  co_await EndDialog();
  currenDialogFinishCallback(category);
}

// The step starts at -1, so the first call runs row 0, and with three rows the fourth call raises
// it to 3 and returns false. A skip is tested before the increment, so the step then stays at the
// last row that ran. A row of unknown type is logged and passed over, and does not end the script.
Task<bool> DialogManager2::State_Next() {
  // The first row always runs, so that a skip marks the story as read however early it comes.
  if ((isSkipped && currentDialogData) || ++currentDialogCategoryStep >= std::ssize(currentDialogCategory)) {
    Log::Info("State_Next: dialog category play complete");
    co_return false;
  }
  currentDialogData = currentDialogCategory[currentDialogCategoryStep];
  Log::Info("currentDialogData: id={}, type={}", currentDialogData->id, currentDialogData->type);
  if (const DialogCommand command = FindDialogCommand(currentDialogData->type)) {
    co_await command(&object(), currentDialogData);
  } else {
    Log::Error("State_Next: data.type error={}", currentDialogData->type);
  }
  co_return true;
}

Routine DialogManager2::EndDialog() {
  co_await resources->UnloadAll();
  // The story is marked by the category of the last row that ran. The pointer is null if none did,
  // as for an unknown category, and then nothing is marked.
  if (currentDialogData) IlyraPlayerData::instance().AddListReadedStoryID(currentDialogData->category);
  sound->End(isOPMode);
  // Emptied before Play calls the callback, so that IsPlaying is already false there and a new
  // copy is not turned away as a second one.
  LiveDialog::instance().m_instance = nullptr;
  ResourceManager::instance().UnloadCache(PATH_ASSET, true);
  object().Destroy();
}

Routine DialogManager2::FadeOutDialog(const DialogData* row) {
  scenery->DestroyPictures();
  // The battle is drawn again only once the dialog has gone, so this fades into the dark.
  const float seconds = cell::Number(row->value0);
  Tween::Alpha(*canvasGroup, 0, seconds);
  co_await Seconds(seconds);
}

std::string DialogManager2::GetLocalizationValue0(const DialogData& data) const {
  return cell::Speaker(data, boxes->currentLanguage);
}

std::string DialogManager2::GetLocalizationValue1(const DialogData& data) const {
  return cell::Line(data, boxes->currentLanguage);
}

// Sending the event from its own handler does not loop, because the event sent carries false and
// is ignored here.
void DialogManager2::OnBattlePauseEvent(bool run) {
  if (run) SendEvent(EventID::BattlePauseEvent, false);
}

void DialogManager2::OnSoundEvent(const std::string& kind, const std::string& name) {
  if (kind == "soundfx") PlaySound(name);
}

void DialogManager2::HideBattleCameras() {
  for (Object* camera : Object::FindAllWithTag("BattleCamera")) {
    listCamera.emplace_back(camera);
    camera->SetActive(false);
  }
}

void DialogManager2::RestoreBattleCameras() {
  if (isOPMode) return;
  hidingCameras.Kill();
  // The list is emptied as it is taken, so another call finds nothing to restore. A camera that
  // has become null in the meantime is passed over.
  for (Object* camera : std::exchange(listCamera, {})) {
    if (camera) camera->SetActive(true);
  }
}

void DialogManager2::OnClickDialogButton() {
  Log::Info("OnClickDialogButton");
  boxes->Tap();
}

// Each button flips its own state, so the two appear and disappear together only if they start out
// alike.
void DialogManager2::OnClickMenuBtn() {
  btnLog->SetActive(!btnLog->IsActive());
  btnSkip->SetActive(!btnSkip->IsActive());
}

void DialogManager2::OnClickLogBtn() { log->Toggle(currentDialogCategoryStep); }

void DialogManager2::OnClickSkipBtn() {
  // The flag is read only in State_Next, after the current row's command has ended, so the tap is
  // sent along to the boxes for a row that may be waiting for one.
  isSkipped = true;
  OnClickDialogButton();
}

}  // namespace ilyra
