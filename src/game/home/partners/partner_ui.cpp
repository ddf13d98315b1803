/*
 * Shows the partner list panel and pays out the collection milestones. `Setup` refreshes the total
 * attack and the milestone at once, then starts `BuildList`, which fills the cells over several
 * frames in the order of `SortPartners`; a new `Setup` first kills a build still under way.
 * `partnerVisableCount` links them: when it differs from the number of cells held, the next build
 * starts from nothing. A claim writes the record first, and only then sends the coins flying and
 * shows the next milestone.
 */
#include "game/home/partners/partner_ui.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/partner_collect_table.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/rows.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/partners/partner_item_ui.h"
#include "game/home/partners/partner_rules.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

constexpr int kCoinClips = 3;
constexpr std::string_view kCoinSound = "get_sp";

std::vector<const PartnerData*> SortedRows() {
  const PartnerTable* partners = LoadedTable<PartnerTable>();
  // Without the table the list is empty, and `BuildList` then removes the cells it holds.
  if (!partners) return {};
  IlyraPlayerData& record = IlyraPlayerData::instance();
  return SortPartners(
      partners->GetVisablePartnerData(), [&record](int cardid) { return record.GetUnlockPartnerData(cardid); },
      [&record](int cardid) { return record.GetItemCount(cardid); });
}

// The owned partners of at least that rank.
int CountOwned(int rank) {
  const auto& owned = IlyraPlayerData::instance().ListPartnerData;
  // With owned partners of ranks 1, 3 and 5, asking for rank 3 gives 2.
  return static_cast<int>(std::ranges::count_if(owned, [rank](const IlyraPartnerData& p) { return p.rank >= rank; }));
}

}  // namespace

ILYRA_DECLARE(PartnerUI) {
  FIELD(btnPartnerReward);
  FIELD(content);
  FIELD(partnerItemUI);
  FIELD(imageHighlight);
  FIELD(textTotalAtk);
  FIELD(textReward);
  FIELD(textPartnerProgress);
  FIELD(sliderPartnerProgress);
  FIELD(scrollRect);
  FIELD(violetObj);
  FIELD(COUNT_FOR_YIELD);
  HANDLER(OnClickPartnerReward);
}

void PartnerUI::Open() {
  MenuPanel::Open();
  // Cleared first, so that opening the panel twice in a row does not subscribe it twice.
  events.Clear();
  events.Add(EventID::PartnerRankup, this, &Self::OnPartnerRankup);
  events.Add(EventID::SetCurrentPartner, this, &Self::OnSetCurrentPartner);
}

void PartnerUI::Close() {
  if (!IsOpen()) return;
  MenuPanel::Close();
  events.Clear();
}

void PartnerUI::Setup() {
  // The count is read from the table once, so that a zero set later to force a rebuild is not
  // overwritten here. The flag stays false while the table is missing, so the next `Setup` tries
  // again.
  if (!isTableRead) {
    const PartnerTable* partners = LoadedTable<PartnerTable>();
    if (partners) partnerVisableCount = static_cast<int>(partners->GetVisablePartnerData().size());
    isTableRead = partners;
  }
  textTotalAtk->text = std::to_string(IlyraPlayerData::instance().GetParnerTotalAtk());
  ShowCollection();
  listRoutine.Kill();
  listRoutine = StartRoutine(*this, BuildList());
}

void PartnerUI::OnPartnerRankup(int /*cardid*/) {
  scrollRect->SetOffset({0, 0});
  // No held cells match a count of 0, so `BuildList` makes them all anew, whichever partner ranked
  // up.
  partnerVisableCount = 0;
  Setup();
}

void PartnerUI::OnSetCurrentPartner() {
  if (IlyraPlayerData::instance().CurrentPartnerID != 0) Close();
}

// A cell is filled the frame it is made; the first shows alone, then three a frame.
Routine PartnerUI::BuildList() {
  const std::vector<const PartnerData*> rows = SortedRows();
  const int count = static_cast<int>(rows.size());
  const bool rebuild = listPartnerItemUI.empty() || static_cast<int>(listPartnerItemUI.size()) != partnerVisableCount ||
                       static_cast<int>(listPartnerItemUI.size()) != count;
  if (rebuild) {
    // The frame may be hanging inside a cell, so it goes back to the list before the cells are
    // destroyed.
    SetHighlightFrame(nullptr);
    DestroyRows(listPartnerItemUI);
  }
  for (int i = 0; i < count; ++i) {
    if (!object().IsActiveInHierarchy()) {
      // A build cut short leaves fewer cells than rows. The zero makes the next build start over
      // instead of reusing them.
      if (rebuild) partnerVisableCount = 0;
      co_return;
    }
    PartnerItemUI* cell = rebuild ? nullptr : listPartnerItemUI[i].get();
    if (!cell) {
      cell = &AddRow(*partnerItemUI, content.get(), i);
      if (rebuild) listPartnerItemUI.emplace_back(cell);
    }
    cell->object().SetActive(true);
    cell->Setup(*rows[i], true);
    // At the default of 3, the frame ends after cells 0, 3, 6 and so on. The value is a divisor,
    // so it must not be 0.
    if (i % COUNT_FOR_YIELD == 0) co_await NextFrame();
  }
  partnerVisableCount = count;
  TutorialManager::instance().TargetUIloadingComplete = true;
}

void PartnerUI::SetHighlightFrame(Object* cellIcon) {
  imageHighlight->SetActive(cellIcon);
  imageHighlight->SetParent(cellIcon ? cellIcon : &object());
  if (cellIcon) imageHighlight->SetAsLastSibling();
}

void PartnerUI::ShowCollection() {
  TipManager& tips = TipManager::instance();
  const PartnerCollectData* row = FindRow<PartnerCollectTable>(IlyraPlayerData::instance().CurrentPartnerCollectID);
  // An id past the last milestone has no row: the bar shows full and there is nothing to claim.
  if (!row) {
    sliderPartnerProgress->SetValue(1);
    textPartnerProgress->text = L(L10N_MENUUI_COLLECTION_REWARD) + "  - ";
    textReward->text.clear();
    btnPartnerReward->SetActive(false);
    tips.ForceUpdatePartnerReward(false);
    tips.CheckPartnerCardState();
    return;
  }
  const int owned = CountOwned(row->rank);
  textReward->text = std::to_string(row->rewardViolet);
  sliderPartnerProgress->SetValue(row->value > 0 ? static_cast<float>(owned) / static_cast<float>(row->value) : 1);
  // The rank goes between the target and the count owned in the second text only, so the
  // placeholders of the two texts are not interchangeable.
  textPartnerProgress->text = row->rank == 1 ? LFormat(L10N_PARTNER_COLLECTION_NAME, row->value, owned)
                                             : LFormat(L10N_PARTNER_COLLECTION_NAME_RANK, row->value, row->rank, owned);
  const bool reached = owned >= row->value;
  btnPartnerReward->SetActive(reached);
  tips.ForceUpdatePartnerReward(reached);
  if (!reached) tips.CheckPartnerCardState();
}

void PartnerUI::OnClickPartnerReward() {
  IlyraPlayerData& record = IlyraPlayerData::instance();
  const PartnerCollectData* row = FindRow<PartnerCollectTable>(record.CurrentPartnerCollectID);
  if (!row) return Log::Error("OnClickPartnerReward: no milestone, id={}", record.CurrentPartnerCollectID);
  // The count is checked again here instead of relying on the button being hidden.
  if (const int owned = CountOwned(row->rank); owned < row->value) {
    return Log::Info("OnClickPartnerReward: id={}, value={}, owned={}", row->id, row->value, owned);
  }
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  SendEvent(EventID::UpdateVioletAmountWindow, true, true);
  // Stepping by one needs consecutive ids in the table, as `ShowCollection` treats an id without a
  // row as the end. The step and the Violet are both in the record before it is saved, so they are
  // stored together.
  record.CurrentPartnerCollectID += 1;
  record.AddViolet(row->rewardViolet);
  IlyraPlayerData::SaveToStorage(false);
  DropOutViolet(row->rewardViolet);
  ShowCollection();
}

ILYRA_DECLARE(VioletCoin) { HANDLER(OnAnimLand); }

ILYRA_DECLARE(PartnerDragView) {}

void VioletCoin::OnAnimLand() {
  // A share of 0 sends no event. Clearing the amount afterwards keeps a repeated landing from
  // counting the same share twice.
  if (amount != 0) SendEvent(EventID::UpdateVioletAmount, int64_t{amount});
  PlaySound(kCoinSound);
  amount = 0;
  object().SetActive(false);
}

void PartnerUI::DropOutViolet(int violetNum) {
  // The record already holds the whole reward, so the coins only carry what the counter adds up.
  // With 100 Violet and 8 coins, seven carry 12 and the last carries 16.
  const std::vector<int> shares = VioletShares(violetNum, static_cast<int>(violetObj.size()));
  for (size_t i = 0; i < shares.size(); ++i) {
    Object* coin = violetObj[i].get();
    if (!coin) continue;
    coin->SetActive(true);
    if (auto* animator = coin->GetComponentInChildren<Animator>()) {
      animator->SetEnabled(true);
      animator->Restart(fmt::format("anim_coin_{}", Random::Range(0, kCoinClips)));
    }
    if (auto* flight = coin->GetComponentInChildren<VioletCoin>()) flight->Setup(shares[i]);
  }
}

}  // namespace ilyra
