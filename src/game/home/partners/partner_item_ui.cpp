/*
 * Fills one cell of the partner list from a partner's table row and the player's record, and opens
 * the detail window from it. `Setup` does the filling and remembers the row in `tmpPartnerData`,
 * which the taps, the current mark and the asynchronous icon load all rely on, so it has to run
 * before they can do anything. The highlight frame belongs to the list above the cell, which is
 * looked up through the parents.
 */
#include "game/home/partners/partner_item_ui.h"

#include <fmt/format.h>

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/partners/partner_info_ui.h"
#include "game/home/partners/partner_ui.h"
#include "game/widgets/icons/partner_icon_ui.h"

namespace ilyra {
namespace {

// The highest rank shows this in place of a count of cards.
constexpr const char* kMaxRankText = "PARTNERUI_MAX_RANK";

// A need of zero or less counts as full, which also avoids dividing by zero. The result is not
// capped: 5 of 10 cards give 0.5 and 15 of 10 give 1.5.
float Ratio(int have, int need) { return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1; }

}  // namespace

ILYRA_DECLARE(PartnerItemUI) {
  FIELD(button);
  FIELD(slider);
  FIELD(textCardCount);
  FIELD(imageCurrentPartner);
  FIELD(imageTip_red);
  FIELD(imageTip_green);
  FIELD(pt_parent);
  HANDLER(OnClickPartner);
}

void PartnerItemUI::Start() { events.Add(EventID::SetCurrentPartner, this, &Self::UpdateCurrentPartner); }

PartnerUI* PartnerItemUI::List() const { return object().GetComponentInParents<PartnerUI>(); }

void PartnerItemUI::Setup(const IlyraPartnerData& data, bool needReloadObj) {
  // An id without a row leaves the cell as it was.
  if (const PartnerData* row = FindRow<PartnerTable>(data.id)) Setup(*row, needReloadObj);
}

void PartnerItemUI::Setup(const PartnerData& data, bool needReloadObj) {
  // The cell keeps only a pointer, so the row has to outlive it. It is stored before the ranks are
  // checked, so a tap finds its partner even when they are not loaded.
  tmpPartnerData = &data;
  const auto* ranks = LoadedTable<PartnerRankupTable>();
  if (!ranks) return;
  IlyraPlayerData& record = IlyraPlayerData::instance();
  const IlyraPartnerData* owned = record.GetUnlockPartnerData(data.cardid);
  if (PartnerUI* list = List()) list->SetHighlightFrame(nullptr);
  if (needReloadObj) ReloadIcon(!owned);
  const int have = record.GetItemCount(data.cardid);
  // A partner not yet owned is looked up at rank 0. With a need of 10, such a partner shows the
  // red badge at 10 cards, while an owned one shows the green badge from 11.
  const int need = ranks->GetRankupCardCount(owned ? owned->rank : 0, data.star);
  // A reused cell may have shown another partner, so both badges are set each time. Green asks for more cards than the
  // rank-up takes, although the detail window already allows it at exactly that many.
  const bool isLastRank = owned && need == -1;
  imageTip_red->SetActive(!owned && need >= 0 && have >= need);
  imageTip_green->SetActive(owned && !isLastRank && have > need);
  if (isLastRank) {
    textCardCount->text = L(kMaxRankText);
    slider->SetValue(1);
    return;
  }
  textCardCount->text = fmt::format("{}/{}", have, need);
  slider->SetValue(Ratio(have, need));
}

void PartnerItemUI::ReloadIcon(bool locked) {
  if (tmpPartnerIcon) tmpPartnerIcon->Destroy();
  // The callback below takes an empty `tmpPartnerIcon` as the sign that no other load has filled
  // the cell, so the reference is cleared before the load is asked for.
  tmpPartnerIcon = nullptr;
  ResourceManager::instance().LoadObject<PartnerIconUI>(
      PARTNERICON_UI, {this, [this, locked, row = tmpPartnerData](PartnerIconUI* icon) {
                         if (!icon) return;
                         // A later fill has asked for an icon of its own.
                         if (tmpPartnerIcon || row != tmpPartnerData) return icon->object().Destroy();
                         icon->object().SetParent(pt_parent.get());
                         icon->object().SetAsFirstSibling();
                         icon->Setup(*row, locked);
                         tmpPartnerIcon = &icon->object();
                         UpdateCurrentPartner();
                       }});
}

// Runs on the event and again when an icon arrives, so that the mark goes back to being the last
// sibling after the icon has joined the cell.
void PartnerItemUI::UpdateCurrentPartner() {
  const bool isCurrent = tmpPartnerData && tmpPartnerData->cardid == IlyraPlayerData::instance().CurrentPartnerID;
  imageCurrentPartner->SetActive(isCurrent);
  if (isCurrent) imageCurrentPartner->SetAsLastSibling();
}

void PartnerItemUI::OnPartnerRankup(int cardid) {
  if (tmpPartnerData && tmpPartnerData->cardid == cardid) Setup(*tmpPartnerData, true);
}

void PartnerItemUI::SetHighlightFrame(bool show) {
  if (PartnerUI* list = List()) list->SetHighlightFrame(show ? pt_parent.get() : nullptr);
}

void PartnerItemUI::OnClickPartner() {
  // `isOpening` stays set until the callback runs, so quick taps open one window. The callback
  // clears it before its own checks, so a failed load does not leave the cell deaf to taps.
  if (isOpening || !tmpPartnerData) return;
  isOpening = true;
  UIManager::instance().OpenUI<PartnerInfoUI>(PATH_PARTNER_INFO, {this, [this](PartnerInfoUI* info) {
                                                                    isOpening = false;
                                                                    if (!info || !tmpPartnerData) return;
                                                                    PlaySound(SOUNDFX_BTN_SOUND_CLICK);
                                                                    SetHighlightFrame(true);
                                                                    info->Setup(tmpPartnerData, this);
                                                                  }});
}

}  // namespace ilyra
