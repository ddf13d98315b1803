/*
 * Lists what ranks and treasure levels pay, on two screens built the same way. Each screen's Setup
 * starts a routine that loads its table, then makes one unit per row with a frame between them.
 * The units fill in their own texts and picture and leave the three reward slots to
 * ShowRewardIcons, which both kinds share. Icons load through the screen and arrive later by
 * callback, so a unit may be gone before its icons come.
 */
#include "game/online/ranking/rules/ranking_rule_ui.h"

#include <fmt/format.h>

#include "engine/scene/declare.h"
#include "game/data/tables/item_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/widgets/icons/description_icons.h"

namespace ilyra {
namespace {

// Applied to items whose category comes before random in ItemCategory.
constexpr float kSmallItemScale = 0.7f;
constexpr std::string_view kHeldItemIcon = "ItemIcon/ui_itemicon_description";

}  // namespace

// The four arrays run in parallel: index 1 of each describes the second slot. Texts and visibility
// are set at once, the icons when their loads finish.
void ShowRewardIcons(IlyraUIBase& screen, const std::array<int, 3>& itemids, const std::array<int, 3>& counts,
                     const std::array<Ref<Object>, 3>& places, const std::array<Ref<Text>, 3>& countTexts) {
  for (size_t slot = 0; slot < itemids.size(); ++slot) {
    // An id of -1 marks an unused slot and isn't looked up. An id without a row is treated alike:
    // its place is hidden and its count text left as it was.
    const ItemData* item = itemids[slot] == -1 ? nullptr : FindRow<ItemTable>(itemids[slot]);
    places[slot]->SetActive(item != nullptr);
    if (!item) continue;
    countTexts[slot]->text = fmt::format("x {}", counts[slot]);
    // The callback runs after this loop has moved on, so it takes copies of the row and of the
    // reference to the place.
    const ItemData shown = *item;
    const Ref<Object> place = places[slot];
    screen.LoadObject<DescriptionItemIconUI>(kHeldItemIcon,
                                             {&screen, [place, shown, slot](DescriptionItemIconUI* icon) {
                                                if (!icon) return;
                                                // With its place gone the icon has no parent to go
                                                // to, and must be destroyed here or it would stay
                                                // behind.
                                                if (!place) return icon->object().Destroy();
                                                icon->object().name = fmt::format("item{}", slot);
                                                icon->object().SetParent(&*place);
                                                // Set after the parent, because a local position is
                                                // relative to it.
                                                icon->object().SetLocalPosition({0, 0});
                                                // Depends on the order of the ItemCategory values; a
                                                // category inserted before random would be shrunk
                                                // too.
                                                if (shown.category < ItemCategory::random) {
                                                  icon->object().scale = {kSmallItemScale, kSmallItemScale};
                                                }
                                                icon->Setup(shown, -1, true, false);
                                              }});
  }
}

ILYRA_DECLARE(RankingRuleUnit) {
  FIELD(textRank);
  FIELD(textTrophyName);
  FIELD(imgRewardPos);
  FIELD(textRewardCount);
  FIELD(trophyPos);
}

void RankingRuleUnit::Setup(IlyraUIBase& screen, std::string_view trophyName, const RankRewardData& row) {
  textTrophyName->text = std::string(trophyName);
  // A range of one rank shows a single number, "1"; otherwise both ends, such as "2~10".
  const std::string range =
      row.rankMin == row.rankMax ? std::to_string(row.rankMax) : fmt::format("{}~{}", row.rankMin, row.rankMax);
  textRank->text = Format(L(L10N_UI_RANKING_FINAL_RANK), range);
  LoadPicture(*trophyPos, "RankingIcon/" + row.icon);
  ShowRewardIcons(screen, row.itemids, row.counts, imgRewardPos, textRewardCount);
}

ILYRA_DECLARE(RankingRuleUI) {
  FIELD(unit);
  FIELD(unitParent);
}

void RankingRuleUI::Setup() { StartRoutine(StartSetUI()); }

// A row id beyond the trophy names gets none.
Routine RankingRuleUI::StartSetUI() {
  co_await TableManager::instance().EnsureLoaded<RankRewardTable>();
  const auto* table = LoadedTable<RankRewardTable>();
  // Without the table the screen stays open with no rows.
  if (!table) co_return;
  for (const RankRewardData* row : table->listTableData) {
    RankingRuleUnit& rule = Instantiate(*unit, &*unitParent);
    rule.object().SetActive(true);
    // The check keeps the index inside the array, whose six names cover ids 0 to 5.
    const bool isNamed = row->id >= 0 && row->id < static_cast<int>(strTrophyArray.size());
    rule.Setup(*this, isNamed ? strTrophyArray[row->id] : "", *row);
    // Makes one row per frame, which spreads the cost of a long table.
    co_await NextFrame();
  }
}

void RankingRuleUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

ILYRA_DECLARE(RankingTrialRuleUnit) {
  FIELD(textTreasureName);
  FIELD(textPoint);
  FIELD(imageTreasure);
  FIELD(imgRewardPos);
  FIELD(textRewardCount);
}

void RankingTrialRuleUnit::Setup(IlyraUIBase& screen, const PlatinumTrialRewardData& row) {
  textTreasureName->text = L(row.name);
  // The score from which this level is reached, put into the localized text.
  textPoint->text = LFormat("UI_RANKING_TREASURE_POINT", row.point);
  imageTreasure->color = palette::kWhite;
  LoadPicture(*imageTreasure, std::string(PATH_TREASURE_TITLE) + row.icon);
  ShowRewardIcons(screen, row.itemids, row.counts, imgRewardPos, textRewardCount);
}

ILYRA_DECLARE(RankingTrialRuleUI) {
  FIELD(unit);
  FIELD(unitParent);
}

void RankingTrialRuleUI::Setup() { StartRoutine(StartSetUI()); }

Routine RankingTrialRuleUI::StartSetUI() {
  co_await TableManager::instance().EnsureLoaded<PlatinumTrialRewardTable>();
  const auto* table = LoadedTable<PlatinumTrialRewardTable>();
  // As on the rank screen, a table that failed to load leaves the list empty.
  if (!table) co_return;
  for (const PlatinumTrialRewardData* row : table->listTableData) {
    RankingTrialRuleUnit& rule = Instantiate(*unit, &*unitParent);
    rule.object().SetActive(true);
    rule.Setup(*this, *row);
    // Rows appear in table order, one each frame.
    co_await NextFrame();
  }
}

void RankingTrialRuleUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

}  // namespace ilyra
