/*
 * Picks out the files under UI/ that can be shown without help, and fills an opened screen with
 * fixed sample content. ShownFiles filters by path and by the file's text before it loads
 * anything, then sorts what is left by the component on its root. GiveSample works on a live
 * screen and chooses the content by its runtime type. Its rows come from the game's tables, so
 * these must be loaded before it is called, or the screens that depend on a row stay unfilled.
 */
#include "sheet/screen_samples.h"

#include <regex>

#include "engine/scene/assets.h"

#include "game/combat/bosses/break_shield_ui.h"
#include "game/data/tables/god_realm_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/data/tables/tutorial_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/character/skill_unlock_ui.h"
#include "game/home/partners/partner_info_ui.h"
#include "game/home/realms/god_realm_ui.h"
#include "game/online/ranking/rewards/ranking_reward_ui.h"
#include "game/story/replay/end_popup_ui.h"
#include "game/story/tutorial/tutorial_ui.h"
#include "game/widgets/dialogs/common_info_ui.h"
#include "game/widgets/icons/description_ui.h"
#include "game/widgets/rewards/get_reward_ui.h"

namespace ilyra {
namespace {

// A piece whose root declares a parameter without a default is part of a screen, and is seen there.
bool NeedsParameters(const std::string& text) {
  // Whitespace, comments and processing instructions may stand before the root tag. Since [^>]*
  // can't pass a closing bracket, the params attribute has to be in the same tag that was matched.
  static const std::regex kRootParams(R"re(^(?:\s|<!--[\s\S]*?-->|<\?[^>]*\?>)*<\w+[^>]*\sparams="([^"]*)")re");
  // Finds a name that stands alone between spaces or the ends of the list. "a=1 b" matches on b,
  // while "a=1 b=2" doesn't match, because each name there is followed by an equals sign.
  static const std::regex kWithoutDefault(R"((^|\s)\w+(\s|$))");
  std::smatch match;
  return std::regex_search(text, match, kRootParams) && std::regex_search(match[1].str(), kWithoutDefault);
}

// The first row of a table, or null when the table is not loaded or empty.
template <class Table>
auto FirstRow() -> std::remove_cvref_t<decltype(LoadedTable<Table>()->listTableData.front())> {
  // The list holds pointers, and remove_cvref_t makes the result a copy of the pointer, not a
  // reference into the list.
  const Table* table = LoadedTable<Table>();
  return table && !table->listTableData.empty() ? table->listTableData.front() : nullptr;
}

}  // namespace

// A screen of a type not listed here is left as it is, and so is one whose row isn't found.
void GiveSample(IlyraUIBase& screen) {
  // Only the description needs this row. Its condition tests the row too, so Setup is never
  // reached with a null item.
  const ItemData* ore = FindRow<ItemTable>(104);
  if (auto* rewards = dynamic_cast<GetRewardUI*>(&screen)) {
    std::vector<const WeaponData*> weapons;
    for (const int id : {1011, 1043}) {
      // An id without a row is skipped, so the list may come out shorter or even empty, and Setup
      // is still called.
      if (const WeaponData* weapon = FindRow<WeaponTable>(id)) weapons.push_back(weapon);
    }
    std::vector<RewardItemData> items;
    // Pairs of item id and count: 12 of item 104, 3 of item 201 and 1 of item 701.
    for (const auto& [id, count] : {std::pair{104, 12}, {201, 3}, {701, 1}}) {
      if (const ItemData* item = FindRow<ItemTable>(id)) items.emplace_back(*item, count);
    }
    rewards->Setup(weapons, items);
  } else if (auto* dialog = dynamic_cast<CommonInfoUI*>(&screen)) {
    dialog->Setup(L("SETTINGSUI_LOGIN_TITLE"), L("SETTINGSUI_LOGIN_DESC", true), {}, {});
  } else if (auto* ending = dynamic_cast<EndPopupUI*>(&screen)) {
    ending->Setup(EndPopupUI::Page::CLEAR_STAGE);
  } else if (auto* description = dynamic_cast<DescriptionUI*>(&screen); description && ore) {
    description->Setup(*ore, {0, 0});
  } else if (auto* shield = dynamic_cast<BreakShieldUI*>(&screen)) {
    shield->Setup(5);
  } else if (auto* partner = dynamic_cast<PartnerInfoUI*>(&screen)) {
    if (const PartnerData* row = FindRow<PartnerTable>(713)) partner->Setup(row, nullptr);
  } else if (auto* unlock = dynamic_cast<SkillUnlockUI*>(&screen)) {
    if (const PartnerData* row = FindRow<PartnerTable>(713)) unlock->Setup(*row, true);
  } else if (auto* god = dynamic_cast<GodRealmUI*>(&screen)) {
    if (const GodRealmData* row = FirstRow<GodRealmTable>()) god->Setup(*row, {});
  } else if (auto* tutorial = dynamic_cast<TutorialUI*>(&screen)) {
    if (const TutorialData* row = FirstRow<TutorialTable>()) tutorial->Setup(row, false, {});
  } else if (auto* rank = dynamic_cast<RankingRankRewardUI*>(&screen)) {
    if (const RankRewardData* row = FirstRow<RankRewardTable>()) rank->Setup(1, *row);
  } else if (auto* trial = dynamic_cast<RankingRewardUI*>(&screen)) {
    if (const PlatinumTrialRewardData* row = FirstRow<PlatinumTrialRewardTable>()) trial->Setup(*row);
  }
}

std::vector<std::string> ShownFiles(HeadlessHost& headless, bool screens) {
  std::vector<std::string> paths;
  for (const std::string& path : headless.host().assets.List()) {
    if (!path.starts_with("UI/")) continue;
    if (std::ranges::find(kOpenedByButton, path, &OpenedByButton::path) != std::end(kOpenedByButton)) continue;
    // Tested on the raw text, so that a file that needs parameters is skipped before Get is asked
    // for it.
    if (NeedsParameters(*headless.host().assets.Read(path).value().bytes)) continue;
    const Asset asset = Assets::current().Get(path);
    // An asset that isn't a prefab is in neither list, whatever the flag. Only the root is looked
    // at, so a prefab with a screen deeper inside counts as no screen.
    if (asset.prefab() && (asset.prefab()->root->GetComponent<IlyraUIBase>() != nullptr) == screens)
      paths.push_back(path);
  }
  return paths;
}

}  // namespace ilyra
