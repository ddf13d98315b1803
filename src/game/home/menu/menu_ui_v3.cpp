/*
 * Runs the menu bar of the home and battle scenes. Start hands the panel paths to subScreens and
 * subscribes to the events through which the rest of the game changes the bar: SP, TP, skill
 * buttons, map progress, boss buttons and fades. The button handlers toggle sub-screens, send
 * events or open windows through UIManager. The SP counter can be lent to the screens, so its
 * place depends on its current parent. The ads chest's cooldown and the leaving of a battle run as
 * routines that span several frames.
 */
#include "game/home/menu/menu_ui_v3.h"

#include "engine/animation/tween.h"
#include "engine/core/saturate.h"
#include "engine/host/clock.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "engine/scene/declare.h"
#include "engine/scene/scenes.h"
#include "game/battle/battle_scene.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/object_pool_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/home/menu/menu_rules.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/click_events.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/services/ilyra_login_manager.h"
#include "game/story/tips/tip_types.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/dialogs/inter_conect_ui.h"

namespace ilyra {
namespace {

constexpr std::string_view kCrystalState = "anim_ui_menu_group_crystal";
constexpr std::string_view kCrystalNoSpState = "anim_ui_menu_group_crystal_nosp";
constexpr std::string_view kCrystalNoSpTrigger = "trigger_nosp";
constexpr std::string_view kSoundRewardOk = "lvup_general";
constexpr std::string_view kPathAds = "UI/ui_ads";
constexpr std::string_view kPathOfflineReward = "UI/ui_offline_reward";
constexpr std::string_view kAdsKindViolet = "violet";
constexpr float kSliderTweenTime = 0.1f;
constexpr float kFadeTime = 0.5f;
constexpr float kTouchPromptFadeTime = 0.3f;
constexpr float kBlockFadeTime = 0.4f;
constexpr float kCountUpTime = 0.5f;
constexpr float kCountUpHoldTime = 3;
// The settings ad pays this much Violet, at once.
constexpr int kSettingsAdViolet = 50;
// Where battle-only parts go in the home scene.
constexpr Vec2 kOffScreen{10000, 0};
constexpr int kRealmWindowDefault = 1;

// Gives 0 without a current character, which lies below kAdsLevel, so the ads buttons stay hidden
// then.
int CurrentLevel() {
  const IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
  return character ? character->Level : 0;
}

bool IsTrialActive() { return RankingManager::instance().isActive; }

// The scene that is on, which the scene manager learns of only after the new scene's objects have started.
bool IsHomeScene() { return Scenes::current().currentName() == MenuUIv3::SCENE_NAME_HOME_TOP; }

void Show(Object* object, bool show) {
  if (object) object->SetActive(show);
}

// Tests the reference before it goes through to the component's object, so an unset field is
// skipped.
template <class T>
void Show(const Ref<T>& component, bool show) {
  if (component) component->object().SetActive(show);
}

}  // namespace

ILYRA_DECLARE(MenuUIv3) {
  FIELD(imageFadeinout);
  FIELD(battleTpSlider);
  FIELD(textBattleMobFleetime);
  FIELD(groupCrystal);
  FIELD(textCrystal);
  FIELD(textMap);
  FIELD(sliderProgress);
  FIELD(textProgress);
  FIELD(btnJumptoBossArea);
  FIELD(btnRetireBoss);
  FIELD(battleSkillButton_0);
  FIELD(battleSkillButton_1);
  FIELD(battleSkillButton_2);
  FIELD(battleSkillButton_3);
  FIELD(panelParent);
  FIELD(uiEventTouch);
  FIELD(listBattleMobHpSlider);
  FIELD(listNeedsDisable);
  FIELD(realmbBtn);
  FIELD(objRealmTip);
  FIELD(btnAds);
  FIELD(btnAdsHometop);
  FIELD(btnSettingsAdsHometop);
  FIELD(btnOfflineReward);
  FIELD(btnMap);
  FIELD(bgBlock);
  FIELD(textLevel);
  FIELD(uiGetReward);
  FIELD(textGetRewardViolet);
  FIELD(crystalPosAtMenu);
  FIELD(crystalPosAtManager);
  FIELD(offlineRewardPosAtHome);
  FIELD(pathCharacterUI);
  FIELD(pathPartnerUI);
  FIELD(pathEquipUI);
  HANDLER(OnClickCharacterBtn);
  HANDLER(OnClickPartnerBtn);
  HANDLER(OnClickEquipBtn);
  HANDLER(OnClickBagBtn);
  HANDLER(OnClickStoryBtn);
  HANDLER(OnClickShopBtn);
  HANDLER(OnClickSettingsBtn);
  HANDLER(OnClickMenuBtn);
  HANDLER(OnClickMissionBtn);
  HANDLER(OnClickRealmBtn);
  HANDLER(OnClickJumptoBossBtn);
  HANDLER(OnClickRetireBossBtn);
  HANDLER(OnClickEventTouchUI);
  HANDLER(OnClickMapBtn);
  HANDLER(OnClickAdsBtn);
  HANDLER(OnClickAdsHometopBtn);
  HANDLER(OnClickOfflineRewardBtn);
  HANDLER(OnClickSettingsAdsHometopBtn);
  HANDLER(OnClickGetRewardOkBtn);
  HANDLER(IsNotOpen);
  HANDLER(OnEnableSkillButtonChain);
}

void MenuUIv3::Start() {
  // Comes first, because the panels are loaded from these paths and put under this parent once a
  // button is tapped.
  subScreens.Setup({pathCharacterUI, pathPartnerUI, pathEquipUI}, *panelParent);
  // Each mob gauge starts up while it stays hidden.
  for (const Ref<Object>& bar : listBattleMobHpSlider) {
    if (!bar) continue;
    bar->SetActive(true);
    bar->SetActive(false);
  }
  // Also sets currentPlayerSp, the total to which later SP gains are added.
  ShowSp(IlyraPlayerData::instance().SP);

  // A new event handler needs its line here; OnDestroy drops them all together with
  // events.Clear().
  events.Add(EventID::CharacterLevelup, this, &Self::OnCharacterLevelup);
  events.Add(EventID::SetSkillRuneLock, this, &Self::OnSetSkillRuneLock);
  events.Add(EventID::UpdateSkillRune, this, &Self::OnUpdateSkillRune);
  events.Add(EventID::MenuUiUpdateSkillCooldown, this, &Self::OnSkillCooldown);
  events.Add(EventID::MenuUiUpdateTp, this, &Self::OnUpdateTp);
  events.Add(EventID::MenuUiUpdateSp, this, &Self::OnUpdateSp);
  events.Add(EventID::MenuUiStopUpdateSp, this, &Self::OnStopUpdateSp);
  events.Add(EventID::MenuUiEnableGroupSkillButton, this, &Self::OnEnableGroupSkillButton);
  events.Add(EventID::MenuUiCriSubCooldownTime, this, &Self::OnCriSubCooldownTime);
  events.Add(EventID::MenuUiCriCooldownSkilll4Time, this, &Self::OnMenuUiCriCooldownSkilll4Time);
  events.Add(EventID::MenuUiUpdateMap, this, &Self::OnUpdateMap);
  events.Add(EventID::MenuUiEnableJumpToBossBtn, this, &Self::OnEnableJumpToBossBtn);
  events.Add(EventID::MenuUiEnableEventTouchUI, this, &Self::OnEnableEventTouchUI);
  events.Add(EventID::MenuUiEnableRetireBossBtn, this, &Self::OnEnableRetireBossBtn);
  events.Add(EventID::BattleTapAttack, this, &Self::OnBattleTapAttack);
  events.Add(EventID::BattleCharacterDie, this, &Self::OnBattleCharacterDie);
  events.Add(EventID::MenuUiFadeinoutWhite, this, &Self::OnFadeinoutWhite);
  events.Add(EventID::MenuUiFadeinoutBlack, this, &Self::OnFadeinoutBlack);
  events.Add(EventID::BattleMobFleeTime, this, &Self::OnBattleMobFleeTime);
  events.Add(EventID::MenuUiOpenEquipUI, this, &Self::OnOpenEquipUI);
  events.Add(EventID::MenuUiSetGroupCrystalUIManager, this, &Self::OnSetGroupCrystalUIManager);
  events.Add(EventID::OnEnableRealmBtn, this, &Self::OnEnableRealmBtn);
  events.Add(EventID::CanvasMenuHomeTopVer, this, &Self::OnCanvasMenuHomeTopVer);
  events.Add(EventID::MenuUiUpdateMapBtn, this, &Self::OnUpdateMapBtn);
  events.Add(EventID::GestureInput, this, &Self::OnGestureInput);
  events.Add(EventID::MenuUiEnableAdsBtn, this, &Self::OnEnableAdsBtn);
  events.Add(EventID::MenuUiEnableOfflineRewardBtn, this, &Self::OnEnableOfflineRewardBtn);
  events.Add(EventID::MenuUiClickEscape, this, &Self::OnClickEscape);
  events.Add(EventID::MenuUiCloseAllSub, this, &Self::OnCloseAllSub);
  events.Add(EventID::MenuUiLockCloseState, this, &Self::OnLockCloseState);
  events.Add(EventID::MenuUiHomeTopOfflineRewardUpdateSp, this, &Self::OnHomeTopOfflineRewardUpdateSp);

  ShowLevel();
  if (IsHomeScene()) {
    // The offline reward button has a place of its own in the home scene; in other scenes it stays
    // where the layout put it.
    btnOfflineReward->object().position = offlineRewardPosAtHome;
    // The handle is kept so that a tap on the chest can restart the countdown and OnDestroy can
    // end it.
    hometopAdsCooldown = StartRoutine(*this, StartHometopAdsCooldown());
    SetupSettingsAdsButton();
  }
}

void MenuUIv3::OnDestroy() {
  // From here on no event may reach a handler, since the handlers use parts that are about to go.
  events.Clear();
  hometopAdsCooldown.Kill();
  // A counter that was lent to the screens goes with the menu bar.
  if (groupCrystal && !groupCrystal->object().IsInside(object())) groupCrystal->object().Destroy();
}

// The relay.

void MenuUIv3::OnUpdateSp(std::optional<int64_t> sp) {
  // With an amount, the event is a gain that is added to the total kept here, without reading the
  // player's record: a total of 120 and a gain of 30 show 150. SaturatingAdd keeps a huge sum from
  // overflowing.
  if (sp) {
    currentPlayerSp = SaturatingAdd(currentPlayerSp, *sp);
    groupCrystal->Restart(kCrystalState);
    return ShowSp(currentPlayerSp);
  }
  // Without an amount, the counter is brought back in line with the record, whatever the gains had
  // added up to.
  currentPlayerSp = IlyraPlayerData::instance().SP;
  if (currentPlayerSp == 0) groupCrystal->Play(kCrystalNoSpState);
  ShowSp(currentPlayerSp);
}

void MenuUIv3::OnStopUpdateSp() { groupCrystal->SetTrigger(kCrystalNoSpTrigger); }

void MenuUIv3::OnBattleTapAttack() {
  // While lockCloseState is set, taps on the battlefield leave the open panel or screen alone.
  if (!lockCloseState) subScreens.CloseAll();
}

// Once she has fallen or fallen back, the battle that the question asked about is not the one on the field.
void MenuUIv3::OnBattleCharacterDie() { leaveQuestion.reset(); }

void MenuUIv3::OnBattleMobFleeTime(bool show, std::optional<float> seconds) {
  textBattleMobFleetime->object().SetActive(show);
  // Whole seconds, cut and not rounded: 9.8 shows as 9. Shown without a time, the text keeps its
  // last value.
  if (show && seconds) textBattleMobFleetime->text = std::to_string(static_cast<int>(*seconds));
}

void MenuUIv3::OnSetSkillRuneLock(int slot) {
  if (BattleSkillButton* button = SkillButton(slot)) button->SetFirstSkillData(slot);
}

void MenuUIv3::OnUpdateSkillRune(const SkillData* skill) {
  if (!skill) return;
  // `skillid` serves as the slot here, so it has to lie in 0 to 3; SkillButton gives null for
  // anything else and the update is dropped.
  if (BattleSkillButton* button = SkillButton(skill->skillid)) button->SetSkillData(*skill);
}

void MenuUIv3::OnSkillCooldown(int index) {
  if (BattleSkillButton* button = SkillButton(index)) button->EnableCooldown();
}

void MenuUIv3::OnUpdateTp(int tp) {
  // The gauge and the four buttons get the same count, so both sides agree on the TP there is.
  battleTpSlider->SetTpCount(tp);
  for (BattleSkillButton* button : SkillButtons()) button->SetTpCount(tp);
}

void MenuUIv3::OnUpdateMap(const std::string& areaName, float progress) {
  textMap->text = areaName;
  // `progress` is a fraction, shown as a whole percentage with the rest cut off: 0.5 gives 50 and
  // 0.999 gives 99.
  textProgress->text = LFormat(L10N_MENUUI_PROGRESS_BAR, static_cast<int>(progress * 100));
  // An older tween would go on writing its own values over the new ones.
  Tween::Cancel(sliderProgress->object());
  // A return to zero jumps at once; sliding would show the bar running backwards.
  if (progress == 0) return sliderProgress->SetValue(0);
  Tween::Value(sliderProgress->object(), sliderProgress->GetValue(), progress, kSliderTweenTime,
               {sliderProgress.get(), [slider = sliderProgress.get()](float value) { slider->SetValue(value); }});
}

void MenuUIv3::OnEnableGroupSkillButton(bool enable) {
  for (BattleSkillButton* button : SkillButtons()) button->SetInteractable(enable);
}

void MenuUIv3::OnMenuUiCriCooldownSkilll4Time(float seconds) { battleSkillButton_3->SubCooldownTime(seconds); }

void MenuUIv3::OnCriSubCooldownTime(float seconds) {
  // This reduction reaches slots 0 and 1, while the one above is for slot 3; slot 2 gets neither.
  battleSkillButton_0->SubCooldownTime(seconds);
  battleSkillButton_1->SubCooldownTime(seconds);
}

bool MenuUIv3::IsBossButtonBarred() {
  const IlyraPlayerData& record = IlyraPlayerData::instance();
  // An index of -1 stands for no realm chosen. In either kind of realm, or during a trial, the
  // jump and retire buttons stay hidden.
  return record.SelectRealmIdx != -1 || record.SelectGodRealmIdx != -1 || IsTrialActive();
}

void MenuUIv3::OnEnableJumpToBossBtn(bool show) { Show(btnJumptoBossArea.get(), show && !IsBossButtonBarred()); }

void MenuUIv3::OnEnableRetireBossBtn(bool show) {
  if (IsBossButtonBarred()) return Show(btnRetireBoss.get(), false);
  Show(btnRetireBoss.get(), show);
  isBattleBoss = show;
}

void MenuUIv3::OnEnableEventTouchUI() {
  // Undoes all three things that a touch does to the prompt: it faded to 0, stopped taking input
  // and was switched off.
  uiEventTouch->alpha = 1;
  uiEventTouch->interactable = true;
  uiEventTouch->object().SetActive(true);
}

void MenuUIv3::OnFadeinoutWhite() {
  Image& fade = *imageFadeinout;
  // The image is shared by both fades, so one still running has to stop before its colour is set
  // anew.
  Tween::Cancel(fade.object());
  fade.color = palette::kWhite;
  fade.object().SetActive(true);
  Tween::Alpha(fade, 0, kFadeTime).OnComplete({&fade, [&fade] { fade.object().SetActive(false); }});
}

void MenuUIv3::OnFadeinoutBlack() {
  Image& fade = *imageFadeinout;
  Tween::Cancel(fade.object());
  // Starts transparent and rises to black before it turns back, whereas the white fade starts at
  // full strength and only falls.
  fade.color = palette::kBlack.WithAlpha(0);
  fade.object().SetActive(true);
  Tween::Alpha(fade, 1, kFadeTime).PingPong(1).OnComplete({&fade, [&fade] { fade.object().SetActive(false); }});
}

void MenuUIv3::OnSetGroupCrystalUIManager(bool above) {
  Object& group = groupCrystal->object();
  if (above) {
    Object& screens = *UIManager::instance().UIParent;
    group.SetParent(&screens);
    // The counter takes over the layer of the screens' parent so that it is drawn with them; the
    // other branch clears both overrides and lets it follow the menu bar again.
    group.layer = screens.EffectiveLayer();
    // Over every screen, whichever opens later.
    group.order = UIManager::kScreenOrder + 1;
  } else {
    group.SetParent(&object());
    group.layer.reset();
    group.order.reset();
  }
  // Has to follow the change of parent, which decides the base position.
  PlaceCrystal();
}

void MenuUIv3::OnUpdateMapBtn(bool interactable) { btnMap->interactable = interactable; }

void MenuUIv3::OnEnableAdsBtn() { Show(btnAds, true); }

// During a trial the event hides the button instead of showing it.
void MenuUIv3::OnEnableOfflineRewardBtn() { Show(btnOfflineReward, !IsTrialActive()); }

void MenuUIv3::OnHomeTopOfflineRewardUpdateSp(int gained) {
  // The record already holds the gain, so the count starts below it: with 500 in the record and
  // 120 gained, it runs from 380 to 500.
  const int64_t total = IlyraPlayerData::instance().SP;
  PlaceCrystal();
  Object& group = groupCrystal->object();
  Tween::Cancel(group);
  // The hold left by an earlier count would otherwise move the counter out of sight in the middle
  // of this one.
  countUpHold.Kill();
  const auto show = [this](float value) {
    groupCrystal->SetTrigger(kCrystalNoSpTrigger);
    textCrystal->text = std::to_string(static_cast<int64_t>(value));
  };
  // The counter is held in sight a while and then leaves the menu bar; the next resynchronisation places it again.
  // Lent meanwhile to a screen that spends SP, it stays there in sight.
  const auto settle = [this] {
    // The tween runs in float, which holds whole numbers exactly only up to 16,777,216, so the
    // final figure is written from the record.
    textCrystal->text = std::to_string(IlyraPlayerData::instance().SP);
    countUpHold = CallAfter(kCountUpHoldTime, {this, [this] {
                                                 // Read again, as SP may have changed during the
                                                 // hold. ShowSp also places the counter, so the move
                                                 // out of sight has to come after it.
                                                 ShowSp(IlyraPlayerData::instance().SP);
                                                 Object& counter = groupCrystal->object();
                                                 if (counter.IsInside(object())) counter.position = kOffScreen;
                                               }});
  };
  Tween::Value(group, static_cast<float>(total - gained), static_cast<float>(total), kCountUpTime, {this, show})
      .OnComplete({this, settle});
}

void MenuUIv3::OnGestureInput(int slot) {
  BattleSkillButton* button = SkillButton(slot);
  // A gesture acts like a tap on the slot's button, but is ignored while that skill cools down.
  if (button && !button->isCooldown) button->OnClickSkillBtn(slot);
}

void MenuUIv3::OnCharacterLevelup() { ShowLevel(); }

void MenuUIv3::OnEnableRealmBtn(bool enable) {
  // The event alone is not enough: there must be an entry in the realm time list and no trial
  // going on. The tip follows the button.
  const bool usable = enable && !IlyraPlayerData::instance().ListRealmRemainTime.empty() && !IsTrialActive();
  realmbBtn->interactable = usable;
  Show(objRealmTip.get(), usable);
}

void MenuUIv3::OnCanvasMenuHomeTopVer() {
  // These parts are moved far away and stay active; the home scene has no use for them.
  for (const Ref<Object>& part : listNeedsDisable) {
    if (part && part->position != kOffScreen) part->position = kOffScreen;
  }
  textProgress->text.clear();
}

void MenuUIv3::OnEnableSkillButtonChain(int index) {
  // Slots 0 and 1 chain into each other: index 0 lights slot 1 and index 1 lights slot 0, while -1
  // puts out slot 0. Other values do nothing.
  if (index == -1) battleSkillButton_0->EnableSkillChain(false);
  if (index == 0) battleSkillButton_1->EnableSkillChain(true);
  if (index == 1) battleSkillButton_0->EnableSkillChain(true);
}

BattleSkillButton* MenuUIv3::SkillButton(int index) const {
  // Slots come from events and table rows, so they are checked here, and callers test for null
  // instead of checking the range themselves.
  if (index < 0 || index >= 4) return nullptr;
  return SkillButtons()[index];
}

std::vector<BattleSkillButton*> MenuUIv3::SkillButtons() const {
  // The order is the slot number, on which SkillButton's indexing relies.
  return {battleSkillButton_0.get(), battleSkillButton_1.get(), battleSkillButton_2.get(), battleSkillButton_3.get()};
}

void MenuUIv3::ShowSp(int64_t amount) {
  currentPlayerSp = amount;
  // The text is set before PlaceCrystal, which works from its length.
  textCrystal->text = std::to_string(amount);
  PlaceCrystal();
}

void MenuUIv3::PlaceCrystal() {
  const bool atMenu = groupCrystal->object().IsInside(object());
  // Each digit after the first shifts the counter left, so "12345" stands 4 times TEXTURE_SPACE
  // left of the base. The base differs because the position is relative to the parent, either the
  // menu bar or the screens.
  groupCrystal->object().position =
      CrystalPosition(atMenu ? crystalPosAtMenu : crystalPosAtManager, textCrystal->text.size(), TEXTURE_SPACE);
}

void MenuUIv3::ShowLevel() { textLevel->text = std::to_string(CurrentLevel()); }

// The buttons.

void MenuUIv3::OnClickMenuBtn() { Log::Info("OnClickMenuBtn"); }

void MenuUIv3::OnClickMissionBtn() {
  Log::Info("OnClickMissionBtn");
  // The mission screen is opened by event and not tracked by subScreens, so the open ones are
  // closed here by hand.
  subScreens.CloseAll();
  SendEvent(EventID::UI_OpenMissionUI);
}

void MenuUIv3::OnClickRealmBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_OPEN);
  SendEvent(EventID::RealmUIOpen, kRealmWindowDefault);
}

void MenuUIv3::OnClickJumptoBossBtn() {
  const bool canJump = IlyraPlayerData::instance().CanJumpToBossArea;
  Log::Error("OnClickJumptoBossBtn: CanJumpToBossArea={}", canJump);
  if (!canJump) return;
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  SendEvent(EventID::BattleJumpToBossArea);
}

void MenuUIv3::OnClickRetireBossBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  SendEvent(EventID::MenuUiClickRetireBossBtn);
}

void MenuUIv3::OnClickEventTouchUI() {
  CanvasGroup& prompt = *uiEventTouch;
  // The one touch counts once.
  if (!prompt.interactable) return;
  prompt.interactable = false;
  // The event goes out only after the fade has ended and the prompt is hidden, about 0.3 seconds
  // after the touch.
  Tween::Alpha(prompt, 0, kTouchPromptFadeTime).OnComplete({&prompt, [&prompt] {
                                                              prompt.object().SetActive(false);
                                                              SendEvent(EventID::MenuUiClickEventTouchUI);
                                                            }});
}

void MenuUIv3::OnClickMapBtn() {
  // Nothing to leave in the home scene; otherwise one question at a time, and none once the way
  // home has begun.
  if (IsHomeScene() || isAskingToLeave || isLeaving) return;
  PlaySound(SOUNDFX_BTN_SOUND_OPEN);
  isAskingToLeave = true;
  // A fresh owner for each question. Resetting it takes back the answers of the old question
  // without touching the menu bar's other callbacks.
  leaveQuestion = std::make_unique<Tracked>();
  const auto answered = [this] { isAskingToLeave = false; };
  // The answers belong to `leaveQuestion`, which goes when she falls and with the battle scene, and the question with
  // it.
  OpenInfoDialog({.title = L(L10N_MENUUI_BACK_HOME_TOP, true),
                  .onYes = {leaveQuestion.get(),
                            [this, answered, battle = Ref(Object::FindComponent<BattleScene>())] {
                              answered();
                              // The battle may have been decided while the question was open, so
                              // its state is looked at when the answer comes. The battle is held
                              // by a Ref, which is tested first.
                              if (battle && (battle->IsShowMobDie() || battle->IsPlayerDie())) {
                                return Log::Warning("OnClickMapBtn: the battle can't be left now");
                              }
                              LeaveBattle();
                            }},
                  .onNo = {leaveQuestion.get(),
                           [answered] {
                             answered();
                             Log::Info("OnClickBtnCancel: cancel");
                           }},
                  .onDismissed = {this, answered}});
}

void MenuUIv3::LeaveBattle() {
  // Lifts the pause before either way out, the trial's as well as the normal one.
  SendEvent(EventID::BattlePauseEvent, false);
  // A trial is ended by the ranking manager, and the fade and scene change below are skipped.
  if (IsTrialActive()) return RankingManager::instance().UnRegisterEvent(false);
  // Set before the fade, so that the map button can't ask again while the screen darkens and the
  // home scene loads.
  isLeaving = true;
  SendEvent(EventID::CloseBossSkillEffectUI);
  ObjectPoolManager::instance().DestroyCachedObject();
  Image& block = *bgBlock;
  block.object().SetActive(true);
  // The scene change starts only when the cover is fully opaque, which hides the switch from the
  // player.
  Tween::Alpha(block, 1, kBlockFadeTime).OnComplete({this, [this] { StartRoutine(*this, ChangeToHome()); }});
}

Routine MenuUIv3::ChangeToHome() {
  // The loading screen has to be up before the change of scene begins.
  co_await SceneManager::instance().StartOpenLoadingUI(false);
  SceneManager::instance().ChangeScene(SCENE_NAME_HOME_TOP);
}

void MenuUIv3::OnClickAdsBtn() {
  // Hidden before the window opens, so a second tap can't open another; it comes back if the
  // window can't be opened.
  Show(btnAds, false);
  PlaySound(SOUNDFX_BTN_SOUND_OPEN);
  UIManager::instance().OpenUI<IlyraUIBase>(kPathAds, {this, [this](IlyraUIBase* window) {
                                                         if (!window) Show(btnAds, true);
                                                       }});
}

void MenuUIv3::OnClickAdsHometopBtn() {
  Show(btnAdsHometop, false);
  PlaySound(SOUNDFX_BTN_SOUND_OPEN);
  UIManager::instance().OpenUI<IlyraUIBase>(kPathAds, {this, [this](IlyraUIBase* window) {
                                                         if (!window) Show(btnAdsHometop, true);
                                                       }});
  hometopAdsCooldown.Kill();
  // The run that offered the chest deleted the stored time before it ended, so this new run finds
  // none and stores one half an hour ahead.
  hometopAdsCooldown = StartRoutine(*this, StartHometopAdsCooldown());
}

void MenuUIv3::OnClickOfflineRewardBtn() {
  Show(btnOfflineReward, false);
  PlaySound(SOUNDFX_BTN_SOUND_OPEN);
  UIManager::instance().OpenUI<IlyraUIBase>(kPathOfflineReward, {this, [this](IlyraUIBase* window) {
                                                                   if (!window) return Show(btnOfflineReward, true);
                                                                   // Logged only when the window has really opened; a
                                                                   // failed try brings the button back and leaves no
                                                                   // click in the statistics.
                                                                   IlyraAnalyticsManager::LogAdEvent(
                                                                       ClickEventType::Front,
                                                                       ClickFrontMenuType::Front_CollectCrystals_Click);
                                                                 }});
}

void MenuUIv3::OnClickGetRewardOkBtn() {
  PlaySound(kSoundRewardOk);
  uiGetReward->SetActive(false);
}

void MenuUIv3::IsNotOpen() { OpenInfoDialog({.desc = L("TEST_VERSION_NOT_OPEN")}); }

// The home scene's ads chest comes back half an hour after it was last offered, at level 10 and above. The time of its
// return is kept among the settings, so that it holds across scene changes and restarts.
Routine MenuUIv3::StartHometopAdsCooldown() {
  Settings& settings = host().settings;
  // One pass is one wait: it takes the time left from the settings or starts a full cooldown,
  // counts it down, and then offers the chest or goes round again.
  for (;;) {
    const Ticks now = host().clock.UtcNow();
    if (settings.HasKey(ILYRA_HOMETOP_ADS_NEXT_TICK)) {
      // A stored time 10 minutes ahead gives 600 seconds. One that has passed gives a negative
      // wait, so the countdown is skipped and the level is checked at once.
      if (const std::optional<double> wait = AdsWaitSeconds(settings.GetString(ILYRA_HOMETOP_ADS_NEXT_TICK), now)) {
        currentAdsWaitTime = static_cast<float>(*wait);
      } else {
        // A text that can't be read is removed, or it would fail again at every start.
        settings.DeleteKey(ILYRA_HOMETOP_ADS_NEXT_TICK);
        settings.Save();
        Log::Error("ILYRA_HOMETOP_ADS_NEXT_TICK error");
      }
    } else {
      // What is stored is the moment of return, not the time left, so time spent outside this
      // scene counts as well. It is saved at once, before the wait.
      settings.SetString(ILYRA_HOMETOP_ADS_NEXT_TICK, std::to_string(now + kHometopAdsCooldown));
      settings.Save();
      // The half hour in seconds: 1800.
      currentAdsWaitTime = static_cast<float>(static_cast<double>(kHometopAdsCooldown) / kTicksPerSecond);
    }
    Log::Info("StartHometopAdsCooldown: currentAdsWaitTime={}", currentAdsWaitTime);
    while (currentAdsWaitTime > 0) {
      co_await Seconds(1);
      currentAdsWaitTime -= 1;
    }
    // Deleted before the level is checked. At level 9 the loop goes round, finds no key and starts
    // another full half hour; at level 10 the chest appears and the routine ends.
    settings.DeleteKey(ILYRA_HOMETOP_ADS_NEXT_TICK);
    settings.Save();
    if (CurrentLevel() >= kAdsLevel) {
      Show(btnAdsHometop, true);
      co_return;
    }
  }
}

void MenuUIv3::SetupSettingsAdsButton() {
  // A time span of zero or less means that no wait is left. This is checked once, when the home
  // scene starts.
  const bool ready = CurrentLevel() >= kAdsLevel && AdsManager::instance().GetTimeSpan(kAdsKindViolet) <= 0;
  Show(btnSettingsAdsHometop, ready);
}

void MenuUIv3::OnClickSettingsAdsHometopBtn() {
  Show(btnSettingsAdsHometop, false);
  UIManager::instance().OpenUI<InterConectUI>(InterConectUI::PATH_ASSET, {this, &Self::OnConnectingOverlayOpened});
}

void MenuUIv3::OnConnectingOverlayOpened(InterConectUI* overlay) {
  // Without the overlay no reward is given, and the button returns for another try.
  if (!overlay) return Show(btnSettingsAdsHometop, true);
  // Kept so that OnRewardFinish can close the overlay when the reward has been paid.
  interConectUI = overlay;
  // Set before OnRewardFinish, which saves the record, so the time and the Violet go into the same
  // save.
  IlyraPlayerData::instance().LastAdsRewardTime = host().clock.UtcNow();
  OnRewardFinish(true, kSettingsAdViolet, true);
  SendEvent(EventID::TipAds, TipLocation::BTN_SETTING, TipType::red, false);
}

void MenuUIv3::OnRewardFinish(bool isSuccess, int violet, bool saveToCloud) {
  Log::Info("OnRewardFinish: isSuccess={}", isSuccess);
  IlyraPlayerData::instance().AddViolet(violet);
  // The save follows AddViolet so that it holds the new amount. The text it returns is what goes
  // to the cloud, and only if the save gave one and the player is logged in.
  const std::optional<std::string> saved = IlyraPlayerData::SaveToStorage(true);
  if (saveToCloud && saved && IlyraLoginManager::instance().IsLogined()) IlyraLoginManager::instance().SaveData(*saved);
  textGetRewardViolet->text = "x " + std::to_string(violet);
  uiGetReward->SetActive(true);
  IlyraAnalyticsManager::LogAdsReward(std::to_string(violet));
  // The overlay may be gone or never have been opened, hence the test; the reference is then
  // dropped so that a later reward doesn't close it again.
  if (interConectUI) interConectUI->OnClickCloseBtn();
  interConectUI = nullptr;
}

}  // namespace ilyra
