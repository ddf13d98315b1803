/*
 * Shows one group of trials, lets the player step through them and starts the chosen one. nowIdx
 * is the shared state: OnClickArrow moves and saves it, UpdateTrial draws it, and the challenge
 * button and Enter read it. Setup must come first, with at least one trial, since the other
 * methods index the list without checking it. A challenge goes through a dialog, with a price if
 * the group already has a score, and ends in the callback.
 */
#include "game/online/ranking/top/ranking_progress_unit.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/sound/sound_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

constexpr float kBannerFadeSeconds = 0.2f;

// Each trial group has its own key, so the place in one group doesn't disturb that of another.
std::string ArrowKey(int trialGroup) { return Format(RankingProgressUnit::KEY_RANKING_PROGRESS_ARROW_IDX, trialGroup); }

}  // namespace

ILYRA_DECLARE(RankingProgressUnit) {
  FIELD(textTrialName);
  FIELD(textTrialRank);
  FIELD(textScore);
  FIELD(textTrialInfo);
  FIELD(arrowL);
  FIELD(arrowR);
  FIELD(imgBanner);
  HANDLER(OnClickArrow);
  HANDLER(OnClickChallengeBtn);
}

void RankingProgressUnit::Setup(std::vector<const PlatinumTrialData*> trials, int score, Color color,
                                RankingChallengeCB callback) {
  platinumTrialDatas = std::move(trials);
  m_cb = std::move(callback);
  textScore->text = std::to_string(score);
  textScore->outlineColor = color;
  // Starts transparent so that the tween below can fade the banner in.
  imgBanner->color.a = 0;
  LoadPicture(*imgBanner, std::string(PATH_TITLE) + platinumTrialDatas.front()->banner);
  Tween::Alpha(*imgBanner, 1, kBannerFadeSeconds);
  // A trial that the table no longer has gives way to the nearest one.
  const int last = static_cast<int>(platinumTrialDatas.size()) - 1;
  // One less than the wanted index, because OnClickArrow(1) adds it back and does the drawing and
  // saving. With five trials a saved 2 becomes 1 and then 2; a saved 7 is clamped to 4, becomes 3
  // and ends at 4.
  nowIdx = std::clamp(host().settings.GetInt(ArrowKey(platinumTrialDatas.front()->trialGroupId), 0), 0, last) - 1;
  OnClickArrow(1);
}

void RankingProgressUnit::OnClickArrow(int add) {
  const int last = static_cast<int>(platinumTrialDatas.size()) - 1;
  // Stops at both ends instead of wrapping; the arrow that would lead beyond an end is hidden
  // below.
  nowIdx = std::clamp(nowIdx + add, 0, last);
  UpdateTrial();
  arrowL->SetActive(nowIdx > 0);
  arrowR->SetActive(nowIdx < last);
  host().settings.SetInt(ArrowKey(platinumTrialDatas.front()->trialGroupId), nowIdx);
}

void RankingProgressUnit::UpdateTrial() {
  const PlatinumTrialData& trial = *platinumTrialDatas[nowIdx];
  textTrialName->text = L(trial.name);
  textTrialRank->text = Format(infoFormatStr, trial.rank);
  textTrialInfo->text = LFormat(UI_RANKIING_SUGGEST_LV, trial.level);
}

void RankingProgressUnit::OnClickChallengeBtn() {
  const PlatinumTrialData& trial = *platinumTrialDatas[nowIdx];
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // Built from the texts that UpdateTrial has set, so the dialog names the trial just as the
  // screen does.
  const std::string shownTrial = textTrialName->text + " " + textTrialRank->text;
  // Group ids count from 1 and the scores from 0: group 3 is at index 2. A score other than 0
  // makes the challenge cost Violet.
  if (player.RankingScores[trial.trialGroupId - 1] != 0) {
    const int cost = IlyraDefineAsset::instance().rankChallengeCost;
    OpenCostDialog({.title = LFormat("RANKING_TRIAL_GO_CONFIRM_COST", cost, shownTrial),
                    .onYes = {this,
                              [this, cost] {
                                IlyraPlayerData::instance().AddViolet(-cost);
                                Enter();
                              }},
                    .onNo = JustClose(),
                    .canSayYes = player.Violet >= cost});
    return;
  }
  OpenInfoDialog({.title = LFormat("RANKING_TRIAL_GO_CONFIRM", shownTrial),
                  .onYes = {this,
                            [this] {
                              PlaySound(SOUNDFX_GO_TRIAL);
                              Enter();
                            }},
                  .onNo = {this, [] { PlaySound(SOUNDFX_BTN_SOUND_CLICK); }},
                  .playSound = false});
}

void RankingProgressUnit::Enter() {
  // Looks the trial up again through nowIdx when the dialog is answered, and logs it before the
  // callback takes over.
  const PlatinumTrialData& trial = *platinumTrialDatas[nowIdx];
  IlyraAnalyticsManager::LogAdEvent_PlatinumTrials(trial, "click");
  m_cb(&trial);
}

}  // namespace ilyra
