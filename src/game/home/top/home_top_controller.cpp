/*
 * Start launches one routine that takes the arrival step by step, while event handlers work beside
 * it. The routine shares isClick and isLoadingComplete with HomeTopUI: it clears the first after
 * the loading screen, and waits on both before it opens the ranking. currentParnerTotalAtk is
 * handed to the offline reward checks on arrival and on resuming, and to the time mark when the
 * app pauses.
 */
#include "game/home/top/home_top_controller.h"

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/story/replay/end_popup_ui.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/quit_question.h"

namespace ilyra {
namespace {

constexpr int kHomeTopQuestArea = 11;
constexpr int kPlatinumTrialLevel = 40;
// The ending's loading screen takes this long to fade away.
constexpr float kEdLoadingFadeWait = 5.5f;

}  // namespace

ILYRA_DECLARE(HomeTopController) { FIELD(homeTopUI); }

void HomeTopController::Start() {
  StartRoutine(StartCheckPlayerProgress());
  events.Add(EventID::UpdatePartnerSkillBuff, this, &HomeTopController::OnUpdatePartnerTotalAtk);
  events.Add(EventID::MenuUiClickEscape, this, &HomeTopController::OnClickEscape);
  events.Add(EventID::BattleDropOutAdsSp, this, &HomeTopController::OnBattleDropOutAdsSp);
}

Routine HomeTopController::StartCheckPlayerProgress() {
  SceneManager& scenes = SceneManager::instance();
  if (!scenes.CurrentLoadingScene().empty()) co_await NextFrame();
  SendEvent(EventID::CanvasMenuHomeTopVer);
  co_await NextFrame();

  homeTopUI->Setup();
  // Waits one frame at most, so the steps below can run while the look is still loading; the loop
  // at the end does the full wait.
  if (!homeTopUI->isLoadingComplete) co_await NextFrame();

  OnUpdatePartnerTotalAtk();
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // CheckOfflineReward is asked only when CalculateOfflineReward returns false.
  if (player.CalculateOfflineReward(currentParnerTotalAtk) || player.CheckOfflineReward(currentParnerTotalAtk)) {
    SendEvent(EventID::MenuUiEnableOfflineRewardBtn);
  }
  co_await TipManager::instance().Init();

  co_await CloseLoadingScreen();
  homeTopUI->isClick = false;
  co_await NextFrame();
  co_await StartDueTutorials();

  // The ranking button answers only once the home's tables are there.
  while (homeTopUI->isClick || !homeTopUI->isLoadingComplete) co_await NextFrame();
  // Opens the ranking as a tap on its button would, level and bag checks included. isActive is
  // cleared once that screen is set up, so a refused tap leaves it set.
  if (RankingManager::instance().isActive) homeTopUI->OnClickThalvenRealmBtn();
}

// After the ending, its loading screen gives way to the end pop-up, the first time only.
Routine HomeTopController::CloseLoadingScreen() {
  SceneManager& scenes = SceneManager::instance();
  if (!scenes.IsEdLoading()) {
    scenes.CloseLoadingUI();
    co_return;
  }
  scenes.CloseEdLoadingUI();
  co_await Seconds(kEdLoadingFadeWait);
  if (host().settings.HasKey(KEY_END_POP_NEW)) co_return;
  if (const auto popup = co_await Open<EndPopupUI>(EndPopupUI::PATH_ASSET, TransferEffect::NONE)) {
    // Written only after the pop-up has opened, so a failed open leaves the key unset and the
    // pop-up gets another chance.
    host().settings.SetInt(KEY_END_POP_NEW, 1);
    popup->Setup(EndPopupUI::Page::CLEAR_STAGE);
  }
}

Routine HomeTopController::StartDueTutorials() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  TutorialManager& tutorials = TutorialManager::instance();
  // At most one of these three starts, the first that fits, and the routine doesn't wait for it.
  // The platinum trial below is tested on its own and awaited, which holds back the ranking until
  // it ends.
  if (player.isClearPrologue && player.CurrentAreaID == kHomeTopQuestArea) {
    StartRoutine(tutorials.StartTutorial(TUTORIAL_STATE::HOME_TOP_QUEST));
  } else if (player.CurrentAreaID == IlyraDefineAsset::instance().Tutiroal_FreeSkolm_AreaID) {
    StartRoutine(tutorials.StartTutorial(TUTORIAL_STATE::FREE_CHEST));
  } else if (tutorials.IsCompleteTutorial(TUTORIAL_STATE::WEAPON_LV_UP) &&
             !tutorials.IsCompleteTutorial(TUTORIAL_STATE::RETURN_BATTLE)) {
    StartRoutine(tutorials.StartTutorial(TUTORIAL_STATE::RETURN_BATTLE));
  }
  const IlyraCharacterData* heroine = player.GetCurrentCharacterData();
  if (heroine && heroine->Level >= kPlatinumTrialLevel &&
      !tutorials.IsCompleteTutorial(TUTORIAL_STATE::PLATINUM_TRIAL)) {
    co_await tutorials.StartTutorial(TUTORIAL_STATE::PLATINUM_TRIAL);
  }
}

void HomeTopController::OnUpdatePartnerTotalAtk() {
  // Only the newest update may run, so an earlier one is stopped first.
  totalAtk.Kill();
  totalAtk = StartRoutine(OnStartUpdatePartnerTotalAtk());
}

Routine HomeTopController::OnStartUpdatePartnerTotalAtk() {
  currentParnerTotalAtk = IlyraPlayerData::instance().GetParnerTotalAtk();
  co_await NextFrame();
}

void HomeTopController::OnClickEscape() { AskToQuit(); }

void HomeTopController::OnBattleDropOutAdsSp(int amount) {
  // Booked before the tip check and the event, so that both find the new SP.
  IlyraPlayerData::instance().AddSP(amount);
  TipManager::instance().CheckCharacterLvTip();
  SendEvent(EventID::MenuUiHomeTopOfflineRewardUpdateSp, amount);
}

void HomeTopController::OnApplicationPause(bool isPaused) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  if (isPaused) {
    // Done before the save, so that the save can carry it.
    player.SetLastOfflineRewardTime(currentParnerTotalAtk);
    IlyraPlayerData::SaveToStorage(false);
  } else if (player.CalculateOfflineReward(currentParnerTotalAtk)) {
    SendEvent(EventID::MenuUiEnableOfflineRewardBtn);
  }
}

void HomeTopController::OnApplicationQuit() { IlyraPlayerData::SaveToStorage(false); }

}  // namespace ilyra
