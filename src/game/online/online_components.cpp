/*
 * Adds the ranking and settings component types to the registry that the caller passes in. It
 * keeps no state, and nothing is registered until the function is called.
 */
#include "game/online/online_components.h"

#include "game/online/ranking/entry/ranking_flag_ui.h"
#include "game/online/ranking/entry/ranking_input_ui.h"
#include "game/online/ranking/rewards/ranking_reward_ui.h"
#include "game/online/ranking/rules/ranking_first_ui.h"
#include "game/online/ranking/rules/ranking_rule_ui.h"
#include "game/online/ranking/top/ranking_progress_unit.h"
#include "game/online/ranking/top/ranking_top_ui.h"
#include "game/online/ranking/top/ranking_top_unit.h"
#include "game/online/ranking/trial/clock_ui.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/online/ranking/trial/ranking_score_ui.h"
#include "game/online/settings/settings_login_ui.h"
#include "game/online/settings/settings_save_ui.h"
#include "game/online/settings/settings_toggle_slider.h"
#include "game/online/settings/settings_ui.h"
#include "game/online/settings/settings_volume_ui.h"

namespace ilyra {

void RegisterOnlineComponents(ComponentRegistry& registry) {
  // Add takes the type as a template argument, so one of the headers above has to declare it. Some
  // types, such as RankingFlagUnit, RankingRankRewardUI and RankingTrialRuleUnit, have no include
  // of their own name and come in through another header, so an include that seems to serve a
  // single type may serve several.
  registry.Add<ClockUI>();
  registry.Add<RankingFirstUI>();
  registry.Add<RankingFlagUI>();
  registry.Add<RankingFlagUnit>();
  registry.Add<RankingInputUI>();
  registry.Add<RankingProgressUnit>();
  registry.Add<RankingRankRewardUI>();
  registry.Add<RankingRewardUI>();
  registry.Add<RankingRuleUI>();
  registry.Add<RankingRuleUnit>();
  registry.Add<RankingTopUnit>();
  registry.Add<RankingTrialRuleUI>();
  registry.Add<RankingTrialRuleUnit>();
  registry.Add<RankingManager>();
  registry.Add<RankingScoreUI>();
  registry.Add<RankingTopUI>();
  registry.Add<SettingsLoginUI>();
  registry.Add<SettingsSaveUI>();
  registry.Add<SettingsToggleSlider>();
  registry.Add<SettingsUI>();
  registry.Add<SettingsVolumeUI>();
}

}  // namespace ilyra
