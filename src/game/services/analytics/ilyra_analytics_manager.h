/*
 * Declares the vocabulary of the game's play events and the static functions that send them.
 * Callers either use a function made for one moment, which picks the name and keys itself, or
 * build a name with a `Get...EventValue` function and pass it to a logging function. Both ways end
 * in the `LogEvent` overload that takes a parameter list.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/host/analytics.h"
#include "engine/scene/manager.h"
#include "game/services/analytics/click_events.h"

namespace ilyra {

// A declaration is enough because the trial is only passed by reference here, which keeps the
// table's header out of every user of this one.
struct PlatinumTrialData;

// The front through which the game reports play events. The functions need no instance; the component only reports
// the application's pause and quit.
class IlyraAnalyticsManager : public Manager<IlyraAnalyticsManager> {
  ILYRA_COMPONENT(IlyraAnalyticsManager, Component);

 public:
  static constexpr LogKind kSecondCopyLogKind = LogKind::Warning;

  // The constants run in groups: an event's name comes first, followed by the texts that go with
  // it, as `ADS_REWARD` is followed by the keys for its parameters.
  static constexpr std::string_view ADS_REWARD = "ads_reward";
  static constexpr std::string_view ADS_REWARD_VIOLET = "violet";
  static constexpr std::string_view ADS_REWARD_SP5X = "sp5x";
  static constexpr std::string_view ADS_REWARD_SP1X = "sp1x";
  static constexpr std::string_view CLEAR_PROLOGUE = "clear_prologue";
  static constexpr std::string_view GET_CHEST = "get_chest";
  static constexpr std::string_view GET_CHEST_ITEMID = "item_id";
  static constexpr std::string_view SET_PARTNER = "set_partner";
  static constexpr std::string_view SET_PARTNER_PARTNERID = "partner_id";
  static constexpr std::string_view HOMETOP = "hometop";
  static constexpr std::string_view HOMETOP_INDEXSET_ID_CHARA = "chara";
  static constexpr std::string_view HOMETOP_INDEXSET_ID_BG = "background";
  static constexpr std::string_view SET_SKILL = "set_skill";
  static constexpr std::string_view SET_SKILL_ID = "skill_id";
  static constexpr std::string_view GOD_REALM = "god_realm";
  static constexpr std::string_view GOD_REALM_ENTER = "enter";
  static constexpr std::string_view GOD_REALM_CLEAR = "clear";
  static constexpr std::string_view REALM = "realm";
  static constexpr std::string_view REALM_TRIGGER = "trigger";
  // The same text as `GOD_REALM_ENTER`. The event name, `realm` or `god_realm`, is what tells the
  // two apart.
  static constexpr std::string_view REALM_ENTER = "enter";
  static constexpr std::string_view REALM_CLEAR = "clear";
  static constexpr std::string_view AREA_COMPLETE = "area_complete";
  static constexpr std::string_view AREA_COMPLETE_AREAID = "area_id";
  static constexpr std::string_view AREA_COMPLETE_MAPID = "map_id";
  static constexpr std::string_view TUTORIAL = "tutorial";
  static constexpr std::string_view TUTORIAL_BEGIN = "begin";
  static constexpr std::string_view TUTORIAL_COMPLETE = "complete";

  // The empty default lets an event be sent by name alone.
  static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
  static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
  // Needed for plain integers: without it an `int` would convert equally well to `int64_t` and
  // `double`, and the call would be ambiguous. An `unsigned` value is ambiguous even so and has to
  // be cast by the caller.
  static void LogEvent(std::string_view name, std::string_view parameterName, int value);
  static void LogEvent(std::string_view name, std::string_view parameterName, int64_t value);
  // A `float` lands here too, as its promotion to `double` beats the conversions to the integer
  // types.
  static void LogEvent(std::string_view name, std::string_view parameterName, double value);

  // `type` is a `ClickEventType`, and goes only to the developer's log.
  static void LogAdEvent(std::string_view type, std::string_view adEvent);
  // Unlike `LogAdEvent`, this sends parameters and writes no line of its own to the developer's
  // log.
  static void LogAdEvent_PlatinumTrials(const PlatinumTrialData& trial, std::string_view action);
  static void LogAdsReward(std::string_view violet);
  // The caller names the key here, while the overload above sends its text under
  // `ADS_REWARD_VIOLET`.
  static void LogAdsReward(std::string_view parameterName, int value);
  static void LogGetChest(std::string_view itemId);
  static void LogMap(std::string_view areaId);
  // Sends two events for each call, so it should be called once for each level gained.
  static void LogLevelup(int level);
  static void LogClearPrologue(std::string_view parameterName);
  static void LogTest(std::string_view parameterName);

  // Moments that are marked in the game but not reported at present. A value is an id, as a number or as text.
  static void LogArea(const auto& /*value*/) {}
  // `const auto&` makes these functions templates, so a number or a text fits without overloads.
  // Though the bodies are empty, the arguments at the call are still evaluated.
  static void LogRealm(std::string_view /*name*/, const auto& /*value*/) {}
  static void LogGodRealm(std::string_view /*name*/, const auto& /*value*/) {}
  static void LogTutorial(std::string_view /*name*/, const auto& /*value*/) {}
  static void LogSetPartner(const auto& /*value*/) {}
  static void LogHometop(std::string_view /*name*/, const auto& /*value*/) {}
  static void LogSetSkill(const auto& /*value*/) {}

  // These write an event to the developer's log and send nothing.
  static void DebugLog(std::string_view name, std::string_view parameterName, std::string_view value);
  static void DebugLog(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  // Event names made from parts.
  static std::string GetUpgradeClickEventValue(std::string_view targetName);
  static std::string GetAreaBossEventValue(std::string_view bossName, std::string_view status);
  static std::string GetGodBossEventValue(std::string_view bossName, std::string_view status);
  // Asks the host for the operating system at each call, so the host has to be in place before it
  // is used.
  static std::string GetAdsEventValue(std::string_view eventName, std::string_view eventStatus);
  static std::string GetPlatinumTrialsEventValue(std::string_view rankingName, int rank, std::string_view status);
  // Defined in the header because it is a template over the enum's type. An enumerator called
  // English gives "Front_Menu_Language_English_Click".
  static std::string GetSelectLanguageEventValue(NamedEnum auto language) {
    return "Front_Menu_Language_" + EnumName(language) + "_Click";
  }

 private:
  // Private here, yet still reached by virtual calls through the base class.
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
};

}  // namespace ilyra
