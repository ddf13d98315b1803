/*
 * Fills the window for one partner, showing either its rank, attack and rank-up cost or, at rank
 * 0, the cards still needed to summon it. Setup reads the partner table, the rank-up table and the
 * player's record, then hands over to one of two layouts. Summoning and ranking up change the
 * record first and run Setup again, so the window is redrawn from the record and not patched. The
 * model and the portrait arrive through load callbacks, and their cache entries are released on
 * the ways out. Closing also takes the highlight off the partner list and ends the subscription to
 * the close-all event.
 */
#include "game/home/partners/partner_info_ui.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/scene/declare.h"
#include "game/combat/allies/partner_anim_controller.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/ilyra_utility.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/character/skill_unlock_ui.h"
#include "game/home/partners/partner_item_ui.h"
#include "game/home/partners/partner_rules.h"
#include "game/home/partners/partner_ui.h"
#include "game/services/analytics/click_events.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/speech/character_tachie_controller.h"

namespace ilyra {
namespace {

// The model and portrait paths are built from folder and row name once to load and again to
// unload, so both places have to agree on the string.
constexpr std::string_view kModelFolder = "BattlePartner/";
constexpr std::string_view kPortraitFolder = "Tachie/";
constexpr std::string_view kElementFolder = "ElementIcon/";
constexpr int HASH_ANIM_PT_IDLE = StateHash("anim_pt_idle");
constexpr const char* kMaxRankText = "PARTNERUI_MAX_RANK";
constexpr float kModelFadeTime = 0.13f;
constexpr Vec2 kPortraitScale{0.7f, 0.7f};
// The portrait's origin is at its feet; this stands it in the middle of the screen.
constexpr Vec2 kPortraitPosition{0, -315};

// Table text holds a line break as two characters, a backslash and an n; they become one real
// break here.
std::string LineBreaks(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

// The cast keeps 3 of 10 at 0.3 where whole-number division would give 0. A need of 0 or less
// counts as full, which also avoids dividing by zero. The result is not capped: 12 of 10 gives
// 1.2.
float Ratio(int have, int need) { return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1; }

}  // namespace

ILYRA_DECLARE(PartnerInfoUI) {
  FIELD(imageRank0Bg);
  FIELD(textSource);
  FIELD(textName);
  FIELD(iamgeStar);
  FIELD(listSpriteStar);
  FIELD(iconPos);
  FIELD(textRank);
  FIELD(sliderCard);
  FIELD(textCardCount);
  FIELD(imageBg);
  FIELD(transElement);
  FIELD(textAtkCurrent);
  FIELD(textSkillName_0);
  FIELD(textSkillDes_0);
  FIELD(skillIcon_0);
  FIELD(imageSkillLock_0);
  FIELD(textSkillLock_0);
  FIELD(textSkillName_1);
  FIELD(textSkillDes_1);
  FIELD(skillIcon_1);
  FIELD(imageSkillLock_1);
  FIELD(textSkillLock_1);
  FIELD(textRemoveBtn);
  FIELD(buttonSummon);
  FIELD(buttonRankup);
  FIELD(buttonRemove);
  FIELD(buttonTachie);
  FIELD(buttonTachieBg);
  FIELD(fullInfoWindow);
  FIELD(fullInfoBg);
  FIELD(fullInfoName);
  FIELD(fullInfoDesc);
  FIELD(defaultBgWidth);
  FIELD(defaultBgHeight);
  HANDLER(OnClickSummonBtn);
  HANDLER(OnClickRankupBtn);
  HANDLER(OnClickRemoveBtn);
  HANDLER(OnClickShowTachieBtn);
  HANDLER(OnClickCloseTachieBtn);
  HANDLER(OnSkillBtnPressDown);
  HANDLER(OnSkillBtnPressUp);
}

// Runs when a partner is to be shown and again after each summon or rank-up, so every step must
// bear repeating. Rank 0 stands both for a partner missing from the record and for one recorded
// with rank 0.
void PartnerInfoUI::Setup(const PartnerData* row, PartnerItemUI* cell) {
  if (!row) return Log::Error("PartnerInfoUI");
  // Repeated calls would otherwise add the close-all handler again each time.
  if (!isListening) {
    isListening = true;
    events.Add(EventID::MenuUiCloseAllSub, this, &Self::OnCloseUI);
  }
  partnerItemUI = cell;
  const auto* ranks = LoadedTable<PartnerRankupTable>();
  IlyraPlayerData& record = IlyraPlayerData::instance();
  const IlyraPartnerData* owned = record.GetUnlockPartnerData(row->cardid);
  const int rank = owned ? owned->rank : 0;
  // The row is looked up afresh by card id, so the member refers to the table's row and not to the
  // caller's. Where none is found it is null, and the click handlers that need a partner return at
  // once.
  currentPartnerData = FindRow<PartnerTable>(row->cardid);
  if (!currentPartnerData || !ranks) return Log::Error("PartnerInfoUI: no partner {}", row->cardid);
  const PartnerData& partner = *currentPartnerData;
  textName->text = partner.name;
  // Stars count from 1 and the sprites from 0, so 3 stars take element 2. A star count outside the
  // list leaves the picture as it was.
  if (partner.star >= 1 && partner.star <= static_cast<int>(listSpriteStar.size())) {
    iamgeStar->picture = listSpriteStar[partner.star - 1];
  }
  LoadModel(partner);

  const int need = ranks->GetRankupCardCount(rank, partner.star);
  const int have = record.GetItemCount(partner.cardid);
  if (rank > 0) {
    ShowOwned(partner, rank, have, need);
  } else {
    // A need of -1 means there is no further rank. Since 0 cards would already satisfy have >= -1,
    // the second test is what keeps the summon button disabled then.
    ShowSummoning(partner, have >= need && need >= 0);
  }
  ShowSkill(*textSkillName_0, *textSkillDes_0, *skillIcon_0, partner.skill1name, partner.skill1des, partner.skill1icon);
  ShowSkill(*textSkillName_1, *textSkillDes_1, *skillIcon_1, partner.skill2name, partner.skill2des, partner.skill2icon);
  // The text "0" in the row marks a partner without a portrait.
  buttonTachie->object().SetActive(partner.tachie != "0");
  // Set once the texts and buttons are filled in, without waiting for the model's callback.
  TutorialManager::instance().TargetUIloadingComplete = true;
}

// Must give the same path that LoadModel builds, because closing the window uses it to release the
// model's cache entry.
std::string PartnerInfoUI::ModelPath() const {
  return currentPartnerData ? std::string(kModelFolder) + currentPartnerData->model : std::string();
}

void PartnerInfoUI::LoadModel(const PartnerData& row) {
  if (tmpPartnerIcon) tmpPartnerIcon->Destroy();
  tmpPartnerIcon = nullptr;
  LoadObject<PartnerAnimController>(std::string(kModelFolder) + row.model,
                                    {this, [this](PartnerAnimController* model) {
                                       if (!model) return;
                                       // Setup can run again before an earlier load has answered.
                                       // The later callback then finds the earlier figure here and
                                       // removes it, so two models never stand on top of each
                                       // other.
                                       if (tmpPartnerIcon) tmpPartnerIcon->Destroy();
                                       Object& figure = model->object();
                                       if (model->animator) model->animator->Play(HASH_ANIM_PT_IDLE);
                                       figure.SetParent(iconPos.get());
                                       figure.position = {0, 0};
                                       IlyraUtility::SetAllObjectLayer(&figure, iconPos->EffectiveLayer());
                                       // The offset moves the holder while the figure stays at the
                                       // holder's origin. Only x and y are used.
                                       if (model->partnerUiOffset != Vec3(0, 0, 0)) {
                                         iconPos->position = {model->partnerUiOffset.x, model->partnerUiOffset.y};
                                       }
                                       tmpPartnerIcon = &figure;
                                     }});
}

// Sets the same switches as ShowSummoning, each the other way except the card slider, which both
// show. A summon turns one layout into the other in the open window, so a switch added to one
// belongs in the other too.
void PartnerInfoUI::ShowOwned(const PartnerData& row, int rank, int have, int need) {
  const auto* ranks = LoadedTable<PartnerRankupTable>();
  imageBg->SetActive(true);
  textRank->object().parent()->SetActive(true);
  sliderCard->object().SetActive(true);
  buttonRemove->object().SetActive(true);
  buttonRankup->object().SetActive(true);
  imageRank0Bg->SetActive(false);
  buttonSummon->object().SetActive(false);
  textRank->text = std::to_string(rank);
  LoadPicture(*transElement, std::string(kElementFolder) + EnumName(row.element));
  textAtkCurrent->text = std::to_string(ShownPartnerAtk(ranks->GetPartnerAtk(rank, row.star), row.atkmod));
  const bool isCurrent = IlyraPlayerData::instance().CurrentPartnerID == row.cardid;
  // One button does both jobs: it takes the current partner out, or puts this one in its place.
  textRemoveBtn->text = L(isCurrent ? UI_PARTNER_INFO_REMOVE : PARTNERUI_BATTLE);
  bool enough = have >= need;
  if (need == -1) {
    textCardCount->text = L(kMaxRankText);
    sliderCard->SetValue(1);
    // With need at -1 the comparison above is true for any card count, so the button has to be
    // turned off explicitly at the highest rank.
    enough = false;
  } else {
    textCardCount->text = fmt::format("{}/{}", have, need);
    sliderCard->SetValue(Ratio(have, need));
  }
  buttonRankup->interactable = enough;
  ShowLock(*imageSkillLock_0, *textSkillLock_0, rank, row.skill1getrank);
  ShowLock(*imageSkillLock_1, *textSkillLock_1, rank, row.skill2getrank);
}

// The skill works from getRank on: with getRank 3, rank 2 shows the lock and rank 3 does not. The
// text is emptied as well, so that no earlier unlock line stays behind.
void PartnerInfoUI::ShowLock(Object& lock, Text& lockText, int rank, int getRank) {
  lock.SetActive(rank < getRank);
  lockText.text = rank < getRank ? LFormat(L10N_UI_PARTNER_INFO_RANK_UNLOCK, getRank) : "";
}

void PartnerInfoUI::ShowSummoning(const PartnerData& row, bool enough) {
  imageBg->SetActive(false);
  textRank->object().parent()->SetActive(false);
  sliderCard->object().SetActive(true);
  buttonRemove->object().SetActive(false);
  buttonRankup->object().SetActive(false);
  imageRank0Bg->SetActive(true);
  buttonSummon->object().SetActive(true);
  textSource->text = LineBreaks(row.sourceDes);
  const auto* ranks = LoadedTable<PartnerRankupTable>();
  // The cost of the first rank is stored under rank 0.
  const int need = ranks->GetRankupCardCount(0, row.star);
  const int have = IlyraPlayerData::instance().GetItemCount(row.cardid);
  textCardCount->text = fmt::format("{}/{}", have, need);
  sliderCard->SetValue(Ratio(have, need));
  buttonSummon->interactable = enough;
  // Before summoning, both skills wait for the first rank.
  ShowLock(*imageSkillLock_0, *textSkillLock_0, 0, row.skill1getrank);
  ShowLock(*imageSkillLock_1, *textSkillLock_1, 0, row.skill2getrank);
}

// The window shows a shortened description; the full one appears while the skill button is held.
void PartnerInfoUI::ShowSkill(Text& name, Text& description, Image& icon, const std::string& skillName,
                              const std::string& skillDescription, const std::string& skillIcon) {
  name.text = skillName;
  description.text = ShortDescription(skillDescription);
  LoadPicture(icon, std::string(PARTNERSKILLICON) + skillIcon);
}

// Checks the cards against the record again instead of relying on the button's state, then pays,
// raises or unlocks the partner, and redraws.
void PartnerInfoUI::OnClickSummonBtn() {
  if (!currentPartnerData) return;
  const PartnerData& row = *currentPartnerData;
  IlyraPlayerData& record = IlyraPlayerData::instance();
  const int need = LoadedTable<PartnerRankupTable>()->GetRankupCardCount(0, row.star);
  // The negative test matters for the payment as well: with need at -1, adding -need would give
  // the player a card.
  if (need < 0 || record.GetItemCount(row.cardid) < need) {
    return Log::Info("OnClickSummonBtn: not enough cards, cardid={}", row.cardid);
  }
  record.AddItemCount(row.cardid, -need);
  // A partner already in the record only has its rank raised, for example from 0 to 1. The skill
  // pop-up, the tutorial step and the tip target belong to a partner that enters the record for
  // the first time.
  if (IlyraPartnerData* unranked = record.GetUnlockPartnerData(row.cardid)) {
    unranked->rank += 1;
    Log::Info("OnClickSummonBtn: rank 0 partner raised, cardid={}", row.cardid);
    SendEvent(EventID::UpdatePartnerSkillBuff);
  } else {
    record.UnlockPartner(row.cardid);
    SendEvent(EventID::UpdatePartnerSkillBuff);
    OpenSkillUnlock(row, true);
    TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::SUMMON_PARTNER);
    TipManager::instance().SaveHomeSettingTarget(row.cardid);
  }
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  // Comes after the record has changed, so that Setup finds the new rank and swaps the summon
  // layout for the owned one.
  Setup(&row, partnerItemUI.get());
  SendEvent(EventID::PartnerRankup, row.cardid);
  TipManager::instance().CheckPartnerCardState();
}

void PartnerInfoUI::OnClickRankupBtn() {
  if (!currentPartnerData) return;
  const PartnerData& row = *currentPartnerData;
  IlyraPlayerData& record = IlyraPlayerData::instance();
  IlyraPartnerData* owned = record.GetUnlockPartnerData(row.cardid);
  if (!owned) return Log::Error("OnClickRankupBtn: partner not owned, cardid={}", row.cardid);
  const int need = LoadedTable<PartnerRankupTable>()->GetRankupCardCount(owned->rank, row.star);
  // Has to come before the card check: no count is below -1, so a partner at the highest rank
  // would pass it, gain a card and rise once more.
  if (need == -1) return Log::Info("Max Rank");
  if (record.GetItemCount(row.cardid) < need) {
    return Log::Info("OnClickRankupBtn: not enough cards, cardid={}", row.cardid);
  }
  PlaySound(SOUNDFX_PARTNER_RANK_UP);
  SendEvent(EventID::PlayParticle, std::string(PARTNER_RANK_UP_EFFECT));
  record.AddItemCount(row.cardid, -need);
  owned->rank += 1;
  // Copied before Setup and the events run, so the comparison further down no longer depends on
  // the record entry.
  const int newRank = owned->rank;
  Setup(&row, partnerItemUI.get());
  SendEvent(EventID::UpdatePartnerSkillBuff);
  SendEvent(EventID::PartnerRankup, row.cardid);
  // Equality makes the pop-up appear only on the step that reaches the rank: with skill2getrank 3
  // it opens going from 2 to 3, and not from 3 to 4.
  if (newRank == row.skill2getrank) OpenSkillUnlock(row, false);
  IlyraAnalyticsManager::LogAdEvent(ClickEventType::PartyUpgrade,
                                    IlyraAnalyticsManager::GetUpgradeClickEventValue(row.dataName));
}

// The pop-up that announces the partner's newly working skill.
void PartnerInfoUI::OpenSkillUnlock(const PartnerData& row, bool isFirstSumon) {
  SkillUnlockUI::AnnouncePartnerSkill(row, isFirstSumon);
}

// Works as a toggle on the record, where 0 means no partner. For card id 12, a current 12 becomes
// 0, and a current 5 becomes 12. Only a partner being set is logged, and the window closes either
// way.
void PartnerInfoUI::OnClickRemoveBtn() {
  if (!currentPartnerData) return;
  IlyraPlayerData& record = IlyraPlayerData::instance();
  const int cardid = currentPartnerData->cardid;
  record.CurrentPartnerID = record.CurrentPartnerID == cardid ? 0 : cardid;
  if (record.CurrentPartnerID != 0) IlyraAnalyticsManager::LogSetPartner(std::to_string(record.CurrentPartnerID));
  SendEvent(EventID::SetCurrentPartner);
  OnClickCloseBtn();
}

void PartnerInfoUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  ResourceManager::instance().UnloadCache(ModelPath(), true);
  if (tmpPartnerIcon) {
    // The animator is stopped first, so that no animation plays against the fade.
    if (auto* animator = tmpPartnerIcon->GetComponent<Animator>()) animator->SetEnabled(false);
    Tween::AlphaOfSubtree(*tmpPartnerIcon, 0, kModelFadeTime);
  }
  TakeHighlightOff();
  StopListening();
  // The base class closes the window last, after this class has finished its own clean-up.
  IlyraUIBase::OnClickCloseBtn();
}

// Through the list, since a summon or rank-up has rebuilt the cell that opened the window.
void PartnerInfoUI::TakeHighlightOff() {
  if (PartnerUI* list = Object::FindComponent<PartnerUI>()) list->SetHighlightFrame(nullptr);
}

// The way out that does not pass through the close button: the highlight and the subscription
// still have to go, but there is no click sound and no model fade.
void PartnerInfoUI::OnDismissed() {
  TakeHighlightOff();
  StopListening();
  IlyraUIBase::OnDismissed();
}

// Answers the close-all event. It stops listening before the fade begins, so that a repeated event
// does not ask for the same window to be closed twice.
void PartnerInfoUI::OnCloseUI() {
  StopListening();
  if (currentPartnerData)
    ResourceManager::instance().UnloadCache(std::string(kPortraitFolder) + currentPartnerData->tachie, true);
  UIManager::instance().CloseUI(&object(), {}, TransferEffect::FADE);
}

void PartnerInfoUI::OnClickShowTachieBtn() {
  if (!currentPartnerData || currentPartnerData->tachie == "0") return;
  Object& background = buttonTachieBg->object();
  background.SetActive(true);
  // The background is also the button that closes the portrait. It stays disabled until the
  // portrait is in place, since closing earlier would leave the callback to attach a portrait to a
  // hidden background.
  buttonTachieBg->interactable = false;
  LoadObject<CharacterTachieController>(std::string(kPortraitFolder) + currentPartnerData->tachie,
                                        {this, [this, &background](CharacterTachieController* portrait) {
                                           if (!portrait) {
                                             // The disabled background could not be tapped away,
                                             // so a failed load has to hide it here.
                                             background.SetActive(false);
                                             return Log::Error("OnClickShowTachieBtn: no portrait");
                                           }
                                           portrait->EnableAnimator(false);
                                           portrait->object().SetParent(&background);
                                           portrait->object().scale = kPortraitScale;
                                           portrait->object().position = kPortraitPosition;
                                           tmpTachie = &portrait->object();
                                           buttonTachieBg->interactable = true;
                                         }});
}

// The portrait object is destroyed before its cache entry is released, and the pointer is cleared
// so that a second call has nothing to destroy.
void PartnerInfoUI::OnClickCloseTachieBtn() {
  if (tmpTachie) tmpTachie->Destroy();
  tmpTachie = nullptr;
  buttonTachieBg->object().SetActive(false);
  if (currentPartnerData)
    ResourceManager::instance().UnloadCache(std::string(kPortraitFolder) + currentPartnerData->tachie, true);
}

// Index 0 is the first skill, any other the second. While one press is held, further presses are
// ignored, so the window keeps the text it opened with.
void PartnerInfoUI::OnSkillBtnPressDown(int index) {
  if (isDown || !currentPartnerData) return;
  isDown = true;
  const bool first = index == 0;
  fullInfoDesc->richText = true;
  fullInfoName->text = first ? currentPartnerData->skill1name : currentPartnerData->skill2name;
  fullInfoDesc->text = LineBreaks(first ? currentPartnerData->skill1des : currentPartnerData->skill2des);
  // Measured after the text and the rich-text mode are set, since the height depends on both. With
  // a default height of 60, a text 140 high gives a background of 200.
  fullInfoBg->size = {defaultBgWidth, defaultBgHeight + fullInfoDesc->PreferredHeight()};
  fullInfoWindow->SetActive(true);
}

// The release carries no index, so letting go of either skill button closes the window and allows
// the next press.
void PartnerInfoUI::OnSkillBtnPressUp() {
  isDown = false;
  fullInfoWindow->SetActive(false);
}

}  // namespace ilyra
