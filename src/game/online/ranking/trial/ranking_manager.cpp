/*
 * Runs the clock and the score of a trial. RegisterEvent resets the run and starts StartCounter, a
 * routine that ticks once a second and counts just while countState is START. Monsters and cleared
 * waves move that state, and UnRegisterEvent sets it to END, which the routine notices at its next
 * tick; it then settles the score, uploads a new best and opens the score screen.
 */
#include "game/online/ranking/trial/ranking_manager.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/platinum_trial_table.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/online/ranking/trial/ranking_score_ui.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/services/ilyra_login_manager.h"

namespace ilyra {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr std::string_view kEndJingle = "questClear";

}  // namespace

ILYRA_DECLARE(RankingManager) {}

void RankingManager::RegisterEvent(const PlatinumTrialData& trial) {
  score = wave = time = 0;
  isClear = isNewScore = false;
  // Kept as a pointer, so the trial must outlive the run, and beyond it for as long as isActive
  // stays set, since LogAction still reads it.
  platinumTrialData = &trial;
  isActive = true;
  // Cleared first, so that a run begun over an unfinished one doesn't subscribe twice.
  events.Clear();
  events.Add(EventID::BattleMobAnimEvent, this, &RankingManager::CounterCheck);
  // Must have left END before the counter's first check, or the routine would finish after one
  // second.
  countState = CountState::WAIT;
  // An earlier run's counter would otherwise tick time a second time.
  counter.Kill();
  counter = StartRoutine(StartCounter());
}

void RankingManager::UnRegisterEvent(bool isTrialClear) {
  // Also covers a call before any run, as the state starts out as END.
  if (countState == CountState::END) return;
  isClear = isTrialClear;
  SoundManager::instance().PlayJungle(kEndJingle);
  SendEvent(EventID::CloseBossSkillEffectUI);
  // A monster that shows after this can't set START again, which would keep the counter's loop
  // from ending.
  events.Clear();
  countState = CountState::END;
}

void RankingManager::CounterCheck(BattleAnimEvent event) {
  if (event != BattleAnimEvent::MobShow) return;
  Log::Info("[Ranking] counter start.");
  countState = CountState::START;
}

void RankingManager::CounterPause() {
  if (!IsCounting()) return;
  Log::Info("[Ranking] counter pause.");
  countState = CountState::PASUE;
  ++wave;
  // Worked out anew from the totals, not added up: 3 waves at 100 points after 65 seconds give 300
  // - 65 = 235. The product is taken in 64 bits and the result clamped to int.
  score = Saturate<int>(int64_t{wave} * platinumTrialData->wavePoint - time);
  IsNewScore();
}

void RankingManager::SetCounterPause() {
  if (IsCounting()) countState = CountState::PASUE;
}

void RankingManager::SetCounterContinue() {
  if (IsCounting()) countState = CountState::START;
}

bool RankingManager::IsNewScore() {
  // Groups count from 1 and the list from 0, so group 1 has its best at index 0. It is a
  // reference: assigning to it changes the record.
  int& best = IlyraPlayerData::instance().RankingScores.at(platinumTrialData->trialGroupId - 1);
  if (best >= score) return false;
  // Stays set for the rest of the run, so the score screen still announces a best that an earlier
  // wave had already stored.
  isNewScore = true;
  best = score;
  IlyraPlayerData::SaveToStorage(false);
  return true;
}

std::string RankingManager::GetTimeFormat() const {
  return time <= 0 ? "" : fmt::format("{:02}:{:02}", time / kSecondsPerMinute, time % kSecondsPerMinute);
}

// The score is the one of the last cleared wave, so the seconds after that wave cost nothing.
Routine RankingManager::StartCounter() {
  do {
    co_await Seconds(1);
    // Looked at only once the second is over, so a second in which the clock was stopped isn't
    // counted.
    if (countState == CountState::START) {
      ++time;
      SendEvent(EventID::RankingUpdateClockTime, true, GetTimeFormat());
    }
  } while (countState != CountState::END);
  SendEvent(EventID::RankingUpdateClockTime, true, GetTimeFormat());
  if (isClear) score = SaturatingAdd(score, platinumTrialData->clearPoint);
  // Slow waves can bring the score below zero; the final one never is.
  score = std::max(score, 0);
  if (IsNewScore()) co_await UploadRecord();
  co_await OpenRankingScroreUI();
}

// Whatever becomes of the upload, the new best is in the local save.
Routine RankingManager::UploadRecord() {
  const std::optional<std::string> record = IlyraPlayerData::SaveToStorage(true);
  co_await NextFrame();
  // No record text or no sign-in means no upload, and the score screen follows all the same.
  if (!record || !IlyraLoginManager::instance().IsLogined()) co_return;
  if (host().device.GetReachability() == Reachability::None) co_return;
  co_await overlay.Open();
  Pending<std::pair<bool, std::string>> answer;
  IlyraLoginManager::instance().SaveData(*record, answer.Setter());
  // Waits for the answer, whichever it is; the result isn't read.
  co_await answer;
  overlay.Close();
}

Routine RankingManager::OpenRankingScroreUI() {
  const Ref<RankingScoreUI> screen = co_await Open<RankingScoreUI>(RankingScoreUI::PATH_ASSET);
  // Hides the clock only after the wait for the score screen, even if that screen didn't open.
  SendEvent(EventID::RankingUpdateClockTime, false);
  if (screen) screen->Setup(score, isNewScore, isClear);
}

void RankingManager::OnDisable() {
  counter.Kill();
  events.Clear();
}

void RankingManager::OnApplicationPause(bool isPaused) {
  if (isPaused) LogAction("onPause");
}

void RankingManager::OnApplicationQuit() { LogAction("onStop"); }

void RankingManager::LogAction(std::string_view action) const {
  // isActive outlasts the run, so a pause or a quit on the score screen is logged as well.
  if (isActive && platinumTrialData) IlyraAnalyticsManager::LogAdEvent_PlatinumTrials(*platinumTrialData, action);
}

}  // namespace ilyra
