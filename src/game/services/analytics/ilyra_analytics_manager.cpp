/*
 * Turns moments of play into analytics events. The named functions choose an event name and
 * parameter keys, the one-parameter `LogEvent` overloads wrap their value in a list, and the list
 * overload passes everything to the host's analytics. The `Get...EventValue` functions only build
 * text, which a caller then sends as an event name. Nothing is stored between calls.
 */
#include "game/services/analytics/ilyra_analytics_manager.h"

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/tables/platinum_trial_table.h"

namespace ilyra {
namespace {

// A trial named RANKIING_TRIAL_FIRE becomes FIRE, which keeps the reported text short.
std::string TrialProperty(std::string_view trialName) { return ReplaceAll(trialName, "RANKIING_TRIAL_", ""); }

// Only the start of the system's description is compared, so a version after it does not matter.
// Any other system gets an empty suffix.
std::string_view PlatformSuffix(std::string_view operatingSystem) {
  if (operatingSystem.starts_with("Android")) return "_Android";
  return operatingSystem.starts_with("iOS") ? "_IOS" : "";
}

}  // namespace

ILYRA_DECLARE(IlyraAnalyticsManager) {}

void IlyraAnalyticsManager::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  host().analytics.LogEvent(name, parameters);
}

void IlyraAnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  LogEvent(name, {{std::string(parameterName), std::string(value)}});
}

void IlyraAnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, int value) {
  // The widening selects the `int64_t` overload. Passing `value` as it is would choose this same
  // function again and recurse without end.
  LogEvent(name, parameterName, int64_t{value});
}

void IlyraAnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, int64_t value) {
  LogEvent(name, {{std::string(parameterName), value}});
}

void IlyraAnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, double value) {
  LogEvent(name, {{std::string(parameterName), value}});
}

void IlyraAnalyticsManager::LogAdEvent(std::string_view type, std::string_view adEvent) {
  Log::Info("LogAdEvent type: {}, value: {}", type, adEvent);
  LogEvent(adEvent);
}

void IlyraAnalyticsManager::LogAdEvent_PlatinumTrials(const PlatinumTrialData& trial, std::string_view action) {
  // The group's name serves as the event name here, and the details travel as parameters. The rank
  // is sent as text, not as a number.
  LogEvent(
      ClickEventType::PlatinumTrials,
      {{"action", std::string(action)}, {"rank", std::to_string(trial.rank)}, {"property", TrialProperty(trial.name)}});
}

void IlyraAnalyticsManager::LogAdsReward(std::string_view violet) { LogEvent(ADS_REWARD, ADS_REWARD_VIOLET, violet); }

void IlyraAnalyticsManager::LogAdsReward(std::string_view parameterName, int value) {
  LogEvent(ADS_REWARD, parameterName, value);
}

void IlyraAnalyticsManager::LogGetChest(std::string_view itemId) { LogEvent(GET_CHEST, GET_CHEST_ITEMID, itemId); }

void IlyraAnalyticsManager::LogMap(std::string_view areaId) { LogEvent(AREA_COMPLETE, AREA_COMPLETE_MAPID, areaId); }

void IlyraAnalyticsManager::LogLevelup(int level) {
  // A level-up is sent twice: as the analytics library's predefined event with a number, and as
  // the game's own event with text padded to three digits. Level 7 gives "007", so the texts sort
  // in numeric order up to 999.
  LogEvent(Analytics::kLevelUpEvent, Analytics::kLevelParameter, level);
  LogEvent("player_level_up", Analytics::kLevelParameter, fmt::format("{:03}", level));
}

void IlyraAnalyticsManager::LogClearPrologue(std::string_view /*parameterName*/) { LogEvent(CLEAR_PROLOGUE); }

void IlyraAnalyticsManager::LogTest(std::string_view parameterName) { LogEvent("test_event", parameterName, 100); }

void IlyraAnalyticsManager::DebugLog(std::string_view name, std::string_view parameterName, std::string_view value) {
  Log::Warning("IlyraAnalyticsManager: name={}, parameterName={}, parameterValue={}", name, parameterName, value);
}

void IlyraAnalyticsManager::DebugLog(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  std::string list;
  for (const AnalyticsParameter& parameter : parameters) {
    // A parameter's value is a variant, and the visitor formats whichever type it holds.
    // Parameters chara=3 and background=5 give "chara=3 background=5 ", whose last space is
    // trimmed below.
    std::visit([&](const auto& value) { list += fmt::format("{}={} ", parameter.name, value); }, parameter.value);
  }
  Log::Warning("IlyraAnalyticsManager: name={}, parameters={}", name, Trim(list));
}

std::string IlyraAnalyticsManager::GetUpgradeClickEventValue(std::string_view targetName) {
  // The target Sword gives "PRT_Sword_UPG_Click".
  return fmt::format("PRT_{}_UPG_Click", targetName);
}

std::string IlyraAnalyticsManager::GetAreaBossEventValue(std::string_view bossName, std::string_view status) {
  return fmt::format("DOTs_AreaBoss_{}_{}", bossName, status);
}

std::string IlyraAnalyticsManager::GetGodBossEventValue(std::string_view bossName, std::string_view status) {
  return fmt::format("DOTs_ROGs_{}_{}", bossName, status);
}

std::string IlyraAnalyticsManager::GetAdsEventValue(std::string_view eventName, std::string_view eventStatus) {
  // The suffix brings its own underscore: event Violet with status Show gives
  // "Violet_Android_Show" on Android, and "Violet_Show" on a system without a suffix.
  return fmt::format("{}{}_{}", eventName, PlatformSuffix(host().device.facts().operatingSystem), eventStatus);
}

std::string IlyraAnalyticsManager::GetPlatinumTrialsEventValue(std::string_view rankingName, int rank,
                                                               std::string_view status) {
  // Rank 3 of RANKIING_TRIAL_FIRE with status Clear gives "PlatinumTrials_L3_FIRE_Clear".
  return fmt::format("PlatinumTrials_L{}_{}_{}", rank, TrialProperty(rankingName), status);
}

void IlyraAnalyticsManager::OnApplicationPause(bool isPaused) {
  // The same hook is told of the return from a pause with false, which is not reported.
  if (isPaused) LogEvent("eventOnPause", "on_pause", "on_pause");
}

void IlyraAnalyticsManager::OnApplicationQuit() { LogEvent("eventOnStop", "on_Stop", "on_stop"); }

}  // namespace ilyra
