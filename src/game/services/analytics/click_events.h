/*
 * Holds the fixed texts that name clicks in the analytics, one struct for each part of the
 * interface. `IlyraAnalyticsManager::LogAdEvent` takes a group and a click text, and sends the
 * click text itself as the event's name. Each text therefore has to identify its button without
 * help from the group.
 */
#pragma once

#include <string_view>

namespace ilyra {

// The groups of `IlyraAnalyticsManager::LogAdEvent`. IPA is for the shop's banners.
struct ClickEventType {
  static constexpr std::string_view Front = "Front";
  static constexpr std::string_view PartyUpgrade = "PartyUpgrade";
  static constexpr std::string_view MainMenu = "MainMenu";
  static constexpr std::string_view Language = "Language";
  // Besides being a group, this is sent as an event name by `LogAdEvent_PlatinumTrials`, with the
  // action, rank and property as parameters.
  static constexpr std::string_view PlatinumTrials = "PlatinumTrials";
  static constexpr std::string_view IPA = "IPA";
  static constexpr std::string_view AreaBoss = "AreaBoss";
  static constexpr std::string_view GodBoss = "GodBoss";
  static constexpr std::string_view Ads = "Ads";
};

// The home screen's and the menu bar's buttons, in the group Front.
struct ClickFrontMenuType {
  // Each text here equals its constant's name. Changing a text changes the event name that is
  // sent, so later clicks would be counted apart from earlier ones.
  static constexpr std::string_view Front_MainQuest_Click = "Front_MainQuest_Click";
  static constexpr std::string_view Front_DomainOfTrials_Click = "Front_DomainOfTrials_Click";
  static constexpr std::string_view Front_PlatinumTrials_Click = "Front_PlatinumTrials_Click";
  static constexpr std::string_view Front_ResumeBattle_Click = "Front_ResumeBattle_Click";
  static constexpr std::string_view Front_CollectCrystals_Click = "Front_CollectCrystals_Click";
  static constexpr std::string_view Front_Settings_Click = "Front_Settings_Click";
  static constexpr std::string_view Front_TheStorySoFar_Click = "Front_TheStorySoFar_Click";
  static constexpr std::string_view Front_Marketplace_Click = "Front_Marketplace_Click";
  static constexpr std::string_view Front_Char_Click = "Front_Char_Click";
  static constexpr std::string_view Front_Party_Click = "Front_Party_Click";
  static constexpr std::string_view Front_Weap_Click = "Front_Weap_Click";
  static constexpr std::string_view Front_Bag_Click = "Front_Bag_Click";
  static constexpr std::string_view Front_Shop_Click = "Front_Shop_Click";
  static constexpr std::string_view Front_Menu_Click = "Front_Menu_Click";
  static constexpr std::string_view Front_TapCharacters_Click = "Front_TapCharacters_Click";
  // The character screens put a further part after `Char`, which keeps them apart from
  // `Front_Char_Click`.
  static constexpr std::string_view Front_Char_Skill_Click = "Front_Char_Skill_Click";
  static constexpr std::string_view Front_Char_LevelUp_Click = "Front_Char_LevelUp_Click";
};

// The sign-in prompts, in the group MainMenu.
struct ClickLoginEvent {
  static constexpr std::string_view Menu_Login_Click = "Menu_Login_Click";
  static constexpr std::string_view Menu_Login_Cancel_Click = "Menu_Login_Cancel_Click";
  static constexpr std::string_view Menu_Login_Yes_Click = "Menu_Login_Yes_Click";
  static constexpr std::string_view Menu_Login_Using_Google_Click = "Menu_Login_Using_Google_Click";
  // Differs from `Menu_Login_Cancel_Click` by one word only; the two are separate events.
  static constexpr std::string_view Menu_Login_Cancel_Login_Click = "Menu_Login_Cancel_Login_Click";
};

// Items of the settings screen, in the group MainMenu.
struct ClickMenuEvent {
  // These share the `Menu_` prefix with `ClickLoginEvent`, so a new text must be unique across
  // both structs, or two buttons would be counted as one.
  static constexpr std::string_view Menu_Facebook_Click = "Menu_Facebook_Click";
  static constexpr std::string_view Menu_InternationalRelease_Click = "Menu_InternationalRelease_Click";
  static constexpr std::string_view Menu_RecoverBP_Click = "Menu_RecoverBP_Click";
};

}  // namespace ilyra
