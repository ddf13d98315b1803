/*
 * Shows the result of a trial and leads out of it. Setup keeps whether the trial was cleared, and
 * the close button chooses by it: after a clear it tells the battle to go on and closes, otherwise
 * it closes the menus and changes to the home scene behind the loading screen.
 */
#include "game/online/ranking/trial/ranking_score_ui.h"

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/resources/object_pool_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {
namespace {

constexpr float kMusicFadeSeconds = 1;
constexpr float kCoveredSeconds = 0.2f;

}  // namespace

ILYRA_DECLARE(RankingScoreUI) {
  FIELD(textScore);
  FIELD(textScoreEft);
  FIELD(imageScore);
  FIELD(imageNewScore);
}

void RankingScoreUI::Setup(int score, bool isNew, bool isTrialClear) {
  textScore->text = textScoreEft->text = std::to_string(score);
  imageScore->SetActive(!isNew);
  imageNewScore->SetActive(isNew);
  isClear = isTrialClear;
}

void RankingScoreUI::OnClickCloseBtn() {
  // A second tap would send the events and start the scene change again.
  if (std::exchange(isAnswered, true)) return;
  SoundManager::instance().StopBgm(kMusicFadeSeconds);
  IlyraPlayerData& player = IlyraPlayerData::instance();
  player.CurrentAreaID = player.LastAreaID;
  if (isClear) {
    // The battle has been waiting for its clear banner, which this screen stands in for.
    SendEvent(EventID::BattleShowQuestClearComplete);
    Base::OnClickCloseBtn();
  } else {
    SendEvent(EventID::MenuUiCloseAllSub);
    StartRoutine(StartChangeScene(SceneManager::SCENE_NAME_HOME_TOP));
  }
}

// The name is taken by value, so the routine owns it across its waits.
Routine RankingScoreUI::StartChangeScene(std::string sceneName) {
  ObjectPoolManager::instance().DestroyCachedObject();
  co_await SceneManager::instance().StartOpenLoadingUI(false);
  co_await Seconds(kCoveredSeconds);
  // Closed only once the loading screen has been up for a moment, so that the scene behind doesn't
  // come into view.
  Base::OnClickCloseBtn();
  SceneManager::instance().ChangeScene(sceneName);
}

}  // namespace ilyra
