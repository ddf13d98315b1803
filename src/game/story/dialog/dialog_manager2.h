#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "game/data/tables/dialog_table.h"

namespace ilyra {

class DialogBoxes;
class DialogLog;
class DialogResources;
class DialogScenery;
class DialogSound;

// Plays one category of the "dialog" table as a script, and destroys itself at the end. The battle is paused and the
// back key ignored for as long as it lives. What the rows do is in dialog_commands.cpp.
//   if (auto player = co_await ResourceManager::instance().StartLoadObject<DialogManager2>(DialogManager2::PATH_ASSET))
//     player->StartDialog("main_1_1", {this, &BattleScene::OnDialogFinish}, false);
class DialogManager2 : public Component {
  ILYRA_COMPONENT(DialogManager2, Component);

 public:
  static constexpr const char* PATH_ASSET = "Dialog/DialogManager2";
  using DialogFinish = Callback<const std::string& /*dialogCategory*/>;

  static bool IsPlaying();

  // Once, on a fresh copy. The callback runs exactly once, also for a category that doesn't exist. With `isOPMode` the
  // caller is about to leave the battle, so its music and cameras are not brought back.
  void StartDialog(const std::string& dialogCategory, DialogFinish dialogFinishCallback, bool isOPMode);

  // A command of the script.
  Routine FadeOutDialog(const DialogData* row);

  // The speaker and the line of a row as the dialog shows them, in the language that it started in. Empty for none.
  std::string GetLocalizationValue0(const DialogData& data) const;
  std::string GetLocalizationValue1(const DialogData& data) const;

  // Handlers that nothing registers at present: a request to resume the battle keeps it paused, and a "soundfx"
  // request plays the named sound.
  void OnBattlePauseEvent(bool run);
  void OnSoundEvent(const std::string& kind, const std::string& name);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Play(std::string category);
  // Runs the next row to its end. False after the last.
  Task<bool> State_Next();
  Routine EndDialog();
  void HideBattleCameras();
  void RestoreBattleCameras();

  void OnClickDialogButton();
  void OnClickMenuBtn();
  void OnClickLogBtn();
  void OnClickSkipBtn();

  Ref<CanvasGroup> canvasGroup;
  Ref<DialogBoxes> boxes;
  Ref<DialogLog> log;
  Ref<DialogResources> resources;
  Ref<DialogScenery> scenery;
  Ref<DialogSound> sound;
  Ref<Object> btnLog;
  Ref<Object> btnSkip;

  DialogTable::Rows currentDialogCategory;
  int currentDialogCategoryStep = -1;
  const DialogData* currentDialogData = nullptr;
  bool isSkipped = false;
  bool isOPMode = false;
  DialogFinish currenDialogFinishCallback;
  std::vector<Ref<Object>> listCamera;
  RoutineHandle hidingCameras;
  bool isSecondCopy = false;
};

}  // namespace ilyra
