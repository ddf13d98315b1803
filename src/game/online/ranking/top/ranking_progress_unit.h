#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/tables/platinum_trial_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The card of one trial group: the chosen trial of the group, which arrows step through and which is remembered, the
// group's best of the day, and the way in. The first try of a day is free; once the group has a score, each costs
// Violet.
class RankingProgressUnit : public Component {
  ILYRA_COMPONENT(RankingProgressUnit, Component);

 public:
  static constexpr std::string_view UI_RANKIING_SUGGEST_LV = "UI_RANKIING_SUGGEST_LV";
  static constexpr std::string_view PATH_TITLE = "RankingTrialBanner/";
  static constexpr std::string_view infoFormatStr = "Rank {0}";
  static constexpr std::string_view KEY_RANKING_PROGRESS_ARROW_IDX = "ilyra_ranking_{0}_progress_arrow_idx";
  static constexpr std::string_view SOUNDFX_GO_TRIAL = "lvup_general2";
  static constexpr std::string_view SOUNDFX_BTN_SOUND_CLICK = "btn_click";
  using RankingChallengeCB = Callback<const PlatinumTrialData*>;

  void Setup(std::vector<const PlatinumTrialData*> trials, int score, Color color, RankingChallengeCB callback);
  void OnClickArrow(int add);
  void UpdateTrial();
  void OnClickChallengeBtn();

  int nowIdx = 0;

 private:
  void Enter();

  Ref<Text> textTrialName;
  Ref<Text> textTrialRank;
  Ref<Text> textScore;
  Ref<Text> textTrialInfo;
  Ref<Object> arrowL;
  Ref<Object> arrowR;
  Ref<Image> imgBanner;
  std::vector<const PlatinumTrialData*> platinumTrialDatas;
  RankingChallengeCB m_cb;
};

}  // namespace ilyra
