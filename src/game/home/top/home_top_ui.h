#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "game/data/tables/index_dialog_table.h"
#include "game/framework/events/event_manager.h"
#include "game/widgets/speech/character_tachie_controller.h"

namespace ilyra {

struct IndexSetData;

// The home screen: the chosen background with its music, the chosen portrait that speaks when tapped, the quest
// label, BP with its countdown, and the ways out to the other screens and back into battle. It belongs to the home
// scene and is not a screen of the stack; the home scene's controller sets it up.
//
// `isClick` is the one guard of its buttons: true from the start until the controller lets the player in, and again
// from a tap until what it opened is there (or could not be opened).
class HomeTopUI : public Component {
  ILYRA_COMPONENT(HomeTopUI, Component);

 public:
  static constexpr const char* KEY_BG_ID = "ilyra_hometop_bg_id";
  static constexpr const char* KEY_CHARA_ID = "ilyra_hometop_chara_id";
  static constexpr const char* KEY_MAIN_STORY_TAG = "ilyra_main_story_ui_tag";

  // Starts loading what the screen shows.
  void Setup();
  void OnClickThalvenRealmBtn();
  // Runs when the look-setting screen closes.
  void OnIndexSetUICloseCb();

  // The next single point's unix time, and the BP that the record's full time stands for.
  int64_t GetSingleRecoverTime() const;
  void UpdateBpState();

  bool isLoadingComplete = false;
  bool isClick = true;

 private:
  void Start() override;
  void OnDisable() override;

  Routine StartLoadHomeTopObjs();
  Routine StartLoadLook(const IndexSetData* background, const IndexSetData* portrait);
  void SetQuestLabel();
  void UpdateCharaDialog();
  void HideSpeech();

  void OnStartUpdateBp();
  Routine StartUpdateBp();

  bool IsLeaving() const;
  Callback<> Release();
  bool IsBagFullOffered();
  // A button that opens a screen over the home is heard, with the open sound, unless the home is busy; one whose
  // screen can hand out weapons also wants room in the bag, and offers more when there is none.
  bool HearsOpeningTap(bool needsBagRoom);
  // Until the screen is set up the home answers no other tap, and the menu bar's panels close.
  void HoldForScreen();
  void OnClickMainQuestBtn();
  void OnClickTheFieldOfGodBtn();
  void OnClickcChangeSettingBtn();
  void OnClickcReviewStoryBtn();
  void OnClickTradeBtn();
  void OnClickReturnBattleBtn();
  void OnClickTachieBtn();
  Routine StartReturnBattle();
  Routine StartPlayDialog();
  void OnTypewriterEffectEnd();

  void OnChangeSettingEvent(int indexSetId, bool isLock);
  Routine StartChangeLook(int indexSetId, bool isLock, int request);
  // The look that was chosen, once it is no grey preview.
  void KeepLook(int indexSetId, bool isPortrait);
  // The look that faded in replaces the one it covered.
  void TakeOverLook(const Ref<Object>& next, bool isPortrait);
  void OnRevertSettingEvent(bool revert);
  void OnTutorialEvent() {}

  Ref<Object> BgPos;
  Ref<Object> TachiePos;
  Ref<Image> FadeBg;
  Ref<Text> textBpRecover;
  Ref<Text> textQuestProgress;
  Ref<Text> textCharaDialog;
  Ref<Text> textCharaDialogTemp;
  std::vector<Ref<Object>> objBP;
  Ref<Text> textBpMax;
  std::vector<Ref<Object>> needFadeObjs;
  Ref<Animator> dialogAnimator;
  Ref<Object> dialogtBg;
  Ref<Object> ReturnBtn;
  Ref<Text> textNowBp;

  int nowBgId = 0;
  int nowCharaId = 0;
  bool bgLock = false;
  bool charaLock = false;
  Ref<Object> currentBg;
  Ref<CharacterTachieController> currentTachie;
  // Choices made so far of each kind, so that a look that arrives after a later choice gives way to it, and the look
  // that is fading in until it takes over.
  int charaRequests = 0;
  int bgRequests = 0;
  Ref<Object> incomingBg;
  Ref<Object> incomingTachie;
  IndexDialogTable::Rows ListIndexDialogData;
  int idx = -1;
  std::string anim_mouthState;
  std::array<std::string, 3> MainQuestState{"- Normal Clear -", "- Hard Clear -", "- Nightmare Clear -"};
  float AnimDelayTime = 0.3f;
  float defaultBgHeight = 75;
  float bgHeightMin = 150;
  float defaultBgWidth = 445;

  // Once return-to-battle has been tapped, nothing else answers.
  bool isLeaving = false;
  // The buttons wait for the tables that their screens read.
  bool isTablesLoaded = false;
  RoutineHandle bpCountdown;
  EventSubscriptions events;
};

}  // namespace ilyra
