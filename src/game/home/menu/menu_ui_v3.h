// The menu bar, which the battle and the home scene both carry. It is the battle's HUD as well: the SP counter, the
// level, the area and its progress, the TP gauge and the skill buttons, the mob gauges and the story prompt.
//
// Nobody calls it. It changes only when an event of the bus arrives, and its buttons act by sending events or by
// opening screens and panels. Of the battle it reads nothing but the two flags that keep the player from leaving in the
// middle of a kill or a death.
#pragma once

#include <memory>
#include <optional>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "game/combat/hud/battle_skill_button.h"
#include "game/combat/hud/battle_tp_slider.h"
#include "game/framework/events/event_manager.h"
#include "game/home/menu/menu_sub_screens.h"

namespace ilyra {

class InterConectUI;

class MenuUIv3 : public Component {
  ILYRA_COMPONENT(MenuUIv3, Component);

 public:
  static constexpr std::string_view SOUNDFX_BTN_SOUND_OPEN = "btn_open";
  static constexpr std::string_view SOUNDFX_BTN_SOUND_CLICK = "btn_click";
  static constexpr std::string_view L10N_MENUUI_BACK_HOME_TOP = "MENUUI_BACK_HOME_TOP";
  static constexpr std::string_view L10N_MENUUI_PROGRESS_BAR = "MENUUI_PROGRESS_BAR";
  static constexpr std::string_view ILYRA_HOMETOP_ADS_NEXT_TICK = "ILYRA_HOMETOP_ADS_NEXT_TICK";
  // Layout units per digit of the SP counter beyond the first.
  static constexpr float TEXTURE_SPACE = 17.5f;
  static constexpr const char* SCENE_NAME_HOME_TOP = "HomeTop";

  // Buttons, bound by content.
  void OnClickCharacterBtn() { subScreens.ToggleCharacter(); }
  void OnClickPartnerBtn() { subScreens.TogglePartner(); }
  void OnClickEquipBtn() { subScreens.ToggleEquip(); }
  void OnClickBagBtn() { subScreens.ToggleBag(); }
  void OnClickStoryBtn() { subScreens.ToggleStory(); }
  void OnClickShopBtn() { subScreens.ToggleShop(isBattleBoss); }
  void OnClickSettingsBtn() { subScreens.OpenSettings(); }
  void OnClickMenuBtn();
  void OnClickMissionBtn();
  void OnClickRealmBtn();
  void OnClickJumptoBossBtn();
  void OnClickRetireBossBtn();
  void OnClickEventTouchUI();
  void OnClickMapBtn();
  void OnClickAdsBtn();
  void OnClickAdsHometopBtn();
  void OnClickOfflineRewardBtn();
  void OnClickSettingsAdsHometopBtn();
  void OnClickGetRewardOkBtn();
  void IsNotOpen();

  void CloseAllSubMenuUI() { subScreens.CloseAll(); }
  // -1 ends the chain of the first button, 0 chains the second, 1 chains the first.
  void OnEnableSkillButtonChain(int index);
  void OnRewardFinish(bool isSuccess, int violet, bool saveToCloud);

  const MenuSubScreens& SubScreens() const { return subScreens; }
  int64_t ShownSp() const { return currentPlayerSp; }
  bool IsBattleBoss() const { return isBattleBoss; }
  float AdsWaitTime() const { return currentAdsWaitTime; }

 private:
  void Start() override;
  void OnDestroy() override;

  // The relay, one handler an event.
  void OnUpdateSp(std::optional<int64_t> sp);
  void OnStopUpdateSp();
  void OnBattleTapAttack();
  void OnBattleCharacterDie();
  // The mob sends the seconds left while it counts down, and nothing with the hiding.
  void OnBattleMobFleeTime(bool show, std::optional<float> seconds);
  void OnSetSkillRuneLock(int slot);
  void OnUpdateSkillRune(const SkillData* skill);
  void OnSkillCooldown(int index);
  void OnUpdateTp(int tp);
  void OnUpdateMap(const std::string& areaName, float progress);
  void OnEnableGroupSkillButton(bool enable);
  void OnMenuUiCriCooldownSkilll4Time(float seconds);
  void OnCriSubCooldownTime(float seconds);
  void OnEnableJumpToBossBtn(bool show);
  void OnEnableEventTouchUI();
  void OnEnableRetireBossBtn(bool show);
  void OnFadeinoutWhite();
  void OnFadeinoutBlack();
  void OnOpenEquipUI() { subScreens.ToggleEquip(); }
  void OnSetGroupCrystalUIManager(bool above);
  void OnUpdateMapBtn(bool interactable);
  void OnEnableAdsBtn();
  void OnEnableOfflineRewardBtn();
  void OnClickEscape() { OnClickMapBtn(); }
  void OnCloseAllSub() { subScreens.CloseAll(); }
  void OnLockCloseState(bool lock) { lockCloseState = lock; }
  void OnHomeTopOfflineRewardUpdateSp(int gained);
  void OnGestureInput(int slot);
  void OnCharacterLevelup();
  void OnEnableRealmBtn(bool enable);
  void OnCanvasMenuHomeTopVer();

  BattleSkillButton* SkillButton(int index) const;
  std::vector<BattleSkillButton*> SkillButtons() const;
  // Whether the boss buttons must stay hidden: inside a realm, a god realm or a trial.
  static bool IsBossButtonBarred();
  void ShowSp(int64_t amount);
  void PlaceCrystal();
  void ShowLevel();

  void LeaveBattle();
  Routine ChangeToHome();
  Routine StartHometopAdsCooldown();
  void SetupSettingsAdsButton();
  void OnConnectingOverlayOpened(InterConectUI* overlay);

  Ref<Image> imageFadeinout;
  Ref<BattleTpSlider> battleTpSlider;
  Ref<Text> textBattleMobFleetime;
  Ref<Animator> groupCrystal;
  Ref<Text> textCrystal;
  Ref<Text> textMap;
  Ref<Slider> sliderProgress;
  Ref<Text> textProgress;
  Ref<Object> btnJumptoBossArea;
  Ref<Object> btnRetireBoss;
  Ref<BattleSkillButton> battleSkillButton_0;
  Ref<BattleSkillButton> battleSkillButton_1;
  Ref<BattleSkillButton> battleSkillButton_2;
  Ref<BattleSkillButton> battleSkillButton_3;
  // Where the three panels are placed once they are loaded.
  Ref<Object> panelParent;
  Ref<CanvasGroup> uiEventTouch;
  std::vector<Ref<Object>> listBattleMobHpSlider;
  std::vector<Ref<Object>> listNeedsDisable;
  Ref<Button> realmbBtn;
  Ref<Object> objRealmTip;
  Ref<Button> btnAds;
  Ref<Button> btnAdsHometop;
  Ref<Button> btnSettingsAdsHometop;
  Ref<Button> btnOfflineReward;
  Ref<Button> btnMap;
  Ref<Image> bgBlock;
  Ref<Text> textLevel;
  Ref<Object> uiGetReward;
  Ref<Text> textGetRewardViolet;
  // Where the SP counter sits inside the menu bar, and while it is shown over the screens.
  Vec2 crystalPosAtMenu{0, 339};
  Vec2 crystalPosAtManager{0, 490};
  // The home screen has its own things where the battle has the offline-reward button; at home it moves here.
  Vec2 offlineRewardPosAtHome;
  // The panels' prepared objects.
  std::string pathCharacterUI = "UI/ui_character";
  std::string pathPartnerUI = "UI/ui_partner";
  std::string pathEquipUI = "UI/ui_equip";

  int64_t currentPlayerSp = 0;
  // The retire button as it was last shown; the shop is told.
  bool isBattleBoss = false;
  RoutineHandle hometopAdsCooldown;
  // The wait before a counted-up SP counter leaves; a later count-up starts it anew.
  RoutineHandle countUpHold;
  Ref<InterConectUI> interConectUI;
  float currentAdsWaitTime = 0;
  // While set, a tap attack leaves the sub-screens open.
  bool lockCloseState = false;
  bool isAskingToLeave = false;
  // Owns the answers of the question whether to leave the battle; dropping it takes the question away.
  std::unique_ptr<Tracked> leaveQuestion;
  bool isLeaving = false;
  MenuSubScreens subScreens;
  EventSubscriptions events;
};

}  // namespace ilyra
