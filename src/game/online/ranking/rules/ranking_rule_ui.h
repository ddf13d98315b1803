#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Puts the item icons of a reward's slots in their places; a held icon tells what its item is.
void ShowRewardIcons(IlyraUIBase& screen, const std::array<int, 3>& itemids, const std::array<int, 3>& counts,
                     const std::array<Ref<Object>, 3>& places, const std::array<Ref<Text>, 3>& countTexts);

// One range of ranks with its trophy and rewards.
class RankingRuleUnit : public Component {
  ILYRA_COMPONENT(RankingRuleUnit, Component);

 public:
  static constexpr std::string_view L10N_UI_RANKING_FINAL_RANK = "UI_RANKING_FINAL_RANK";

  void Setup(IlyraUIBase& screen, std::string_view trophyName, const RankRewardData& row);

 private:
  Ref<Text> textRank;
  Ref<Text> textTrophyName;
  std::array<Ref<Object>, 3> imgRewardPos;
  std::array<Ref<Text>, 3> textRewardCount;
  Ref<Image> trophyPos;
};

// What each range of the last day's ranks pays.
class RankingRuleUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingRuleUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingRule";
  // By the row's id; shown as they are, in every language.
  static constexpr std::array<std::string_view, 6> strTrophyArray{
      "", "Platnum Trophy", "Golden Trophy", "Silver Trophy", "Copper Trophy", ""};

  void Setup();
  void OnClickCloseBtn() override;

 private:
  Routine StartSetUI();

  Ref<RankingRuleUnit> unit;
  Ref<Object> unitParent;
};

// One level of the daily treasure with the score that reaches it.
class RankingTrialRuleUnit : public Component {
  ILYRA_COMPONENT(RankingTrialRuleUnit, Component);

 public:
  static constexpr std::string_view PATH_TREASURE_TITLE = "RankingTreasure/";

  void Setup(IlyraUIBase& screen, const PlatinumTrialRewardData& row);

 private:
  Ref<Text> textTreasureName;
  Ref<Text> textPoint;
  Ref<Image> imageTreasure;
  std::array<Ref<Object>, 3> imgRewardPos;
  std::array<Ref<Text>, 3> textRewardCount;
};

// What each level of the daily treasure pays.
class RankingTrialRuleUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingTrialRuleUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingTrialRule";

  void Setup();
  void OnClickCloseBtn() override;

 private:
  Routine StartSetUI();

  Ref<RankingTrialRuleUnit> unit;
  Ref<Object> unitParent;
};

}  // namespace ilyra
