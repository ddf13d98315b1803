/*
 * Works out from the player's record, the tables and the saved marks which badges are due, and
 * sends the answers as events. Several checks can speak to the same button, so they depend on how
 * a badge treats its messages: red hides green, and green has to be sent again once red is gone.
 * The marks for new runes and portraits are kept in the host's settings, apart from the events
 * that show them.
 */
#include "game/story/tips/tip_manager.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/character_table.h"
#include "game/data/tables/index_set_table.h"
#include "game/data/tables/partner_collect_table.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/skill_table.h"
#include "game/data/tables/weapon_stat_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/ads/ads_manager.h"

namespace ilyra {
namespace {

using enum TipLocation;

// The settings that mark something as new or as seen, each followed by an id. Without its key it is not new.
constexpr std::string_view KEY_TIP_RUNE_NEW = "ilyra_tips_rune_new_";
constexpr std::string_view KEY_TIP_HOME_TOP_SETTTING = "ilyra_tips_home_top_setting";
// Both numbers are written to the settings, so changing them would turn the meaning of marks
// already saved.
constexpr int kNew = 0;
constexpr int kSeen = 1;

constexpr int kFirstLevelWithAds = 10;

bool IsMarkedNew(std::string_view key, int id) {
  return host().settings.GetInt(fmt::format("{}{}", key, id), kSeen) == kNew;
}

void Mark(std::string_view key, int id, int mark) { host().settings.SetInt(fmt::format("{}{}", key, id), mark); }

// A current character must exist before any check that calls this.
const IlyraCharacterData& Heroine() { return *IlyraPlayerData::instance().GetCurrentCharacterData(); }

IndexSetTable::Rows HomePortraits() {
  const auto* looks = LoadedTable<IndexSetTable>();
  return looks ? looks->GetDataList(IndexSetType::chara) : IndexSetTable::Rows();
}

// Red when a partner can be summoned, else green when one can be ranked up.
TipType PartnerCardTip() {
  const auto* partners = LoadedTable<PartnerTable>();
  const auto* ranks = LoadedTable<PartnerRankupTable>();
  if (!partners || !ranks) return TipType::none;
  IlyraPlayerData& player = IlyraPlayerData::instance();
  TipType tip = TipType::none;
  for (const PartnerData* partner : partners->GetVisablePartnerData()) {
    const IlyraPartnerData* owned = player.GetUnlockPartnerData(partner->cardid);
    const int need = ranks->GetRankupCardCount(owned ? owned->rank : 0, partner->star);
    // A need of -1 passes the partner over. With a need of 10 and 10 cards held, a partner not yet
    // owned gives red at once, while an owned one gives only green and the search goes on, as a
    // later partner may still give red.
    if (need == -1 || player.GetItemCount(partner->cardid) < need) continue;
    if (!owned) return TipType::red;
    tip = TipType::green;
  }
  return tip;
}

// Experience already gained lowers the price: a level that costs 500 with 120 gained needs 380 SP.
// A weapon at its maximum level, or without its table rows, does not count.
bool CanLevelUp(const IlyraEquipData& weapon) {
  const WeaponData* row = FindRow<WeaponTable>(weapon.id);
  const WeaponStatData* stat = FindRow<WeaponStatTable>(weapon.level);
  return row && stat && weapon.level < row->maxlevel &&
         IlyraPlayerData::instance().SP >= int64_t{stat->sp} - weapon.exp;
}

// Red when a slot is empty and a weapon is spare, else green when an equipped one can be levelled.
TipType WeaponTip() {
  // A copy, so that dropping the empty slots below leaves the record alone.
  std::vector<IlyraEquipData> equipped = Heroine().GetEquipDataList();
  const bool hasEmptySlot = std::erase_if(equipped, [](const IlyraEquipData& slot) { return slot.id == 0; }) > 0;
  // Only filled slots are left in `equipped` by now, so with three weapons owned and two equipped,
  // one is spare.
  if (hasEmptySlot && IlyraPlayerData::instance().ListEquipData.size() > equipped.size()) return TipType::red;
  return std::ranges::any_of(equipped, CanLevelUp) ? TipType::green : TipType::none;
}

bool HasCooledDown(std::string_view rewardKind) { return AdsManager::instance().GetTimeSpan(rewardKind) <= 0; }

}  // namespace

ILYRA_DECLARE(TipManager) {}

Routine TipManager::Init() {
  CheckCharacterLvTip();
  co_await NextFrame();
  CheckPartnerCardState();
  co_await NextFrame();
  CheckAllRuneTip(true);
  // The card check looks at the reward itself only when it finds no card tip. This call lets a
  // waiting reward turn a green badge red.
  CheckPartnerReward();
  CheckWeaponTipState();
  CheckAdsRewardTime();
  CheckHomeTopSetting();
  co_await NextFrame();
}

void TipManager::CheckCharacterLvTip() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  const auto* levels = LoadedTable<CharacterTable>();
  const CharacterData* row = levels ? levels->FindLevel(player.CurrentCharacterID, Heroine().Level) : nullptr;
  // No event goes out here, so the badge keeps the state it had.
  if (!row || row->lvupsp == 0) return;
  SendEvent(EventID::TipCharacter, BTN_CHARACTER, TipType::green, player.SP >= int64_t{row->lvupsp} - Heroine().Exp);
}

bool TipManager::CheckAllRuneTip(bool sendEvent) {
  const auto* skills = LoadedTable<SkillTable>();
  const bool isAnyNew = skills && std::ranges::any_of(skills->listTableData, [this](const SkillData* skill) {
                          return CheckSingleRuneTip(skill->id);
                        });
  if (sendEvent) {
    SendEvent(EventID::TipCharacter, BTN_CHARACTER, TipType::red, isAnyNew);
    SendEvent(EventID::TipCharacter, CHARACTER_UI_RUNE, TipType::red, isAnyNew);
    // Red has hidden any green on this button, and switching it off leaves the button bare, so the
    // level check has to light the green again.
    if (!isAnyNew) CheckCharacterLvTip();
  }
  return isAnyNew;
}

bool TipManager::CheckSingleRuneTip(int id) const { return IsMarkedNew(KEY_TIP_RUNE_NEW, id); }

// Writes the mark only. The badges follow when CheckAllRuneTip is next called with `sendEvent`.
void TipManager::SetRuneNew(int id, bool isNew) { Mark(KEY_TIP_RUNE_NEW, id, isNew ? kNew : kSeen); }

// Lights the character button without reading the marks, and leaves the badge at CHARACTER_UI_RUNE
// as it is.
void TipManager::ForceOpenRuneTip() { SendEvent(EventID::TipCharacter, BTN_CHARACTER, TipType::red, true); }

void TipManager::CheckPartnerCardState() {
  const TipType tip = PartnerCardTip();
  SendEvent(EventID::TipPartner, BTN_PARTNER, tip, tip != TipType::none);
  // Sending none has cleared both dots, including a red one that stood for a reward, so that one
  // must be looked for again.
  if (tip == TipType::none) CheckPartnerReward();
}

void TipManager::CheckPartnerReward() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  const PartnerCollectData* milestone = FindRow<PartnerCollectTable>(player.CurrentPartnerCollectID);
  if (!milestone) return;
  const auto counts = [&](const IlyraPartnerData& partner) { return partner.rank >= milestone->rank; };
  // With a milestone of rank 2 and value 5, five partners of rank 2 or higher are enough.
  if (std::ranges::count_if(player.ListPartnerData, counts) >= milestone->value) ForceUpdatePartnerReward(true);
}

void TipManager::ForceUpdatePartnerReward(bool active) {
  SendEvent(EventID::TipPartner, BTN_PARTNER, TipType::red, active);
}

void TipManager::CheckWeaponTipState() {
  // Cleared first, because a badge that still shows red from an earlier check would ignore a green
  // result.
  SendEvent(EventID::TipWeapon, BTN_WEAPON, TipType::none, false);
  SendEvent(EventID::TipWeapon, BTN_WEAPON, WeaponTip(), true);
}

bool TipManager::CheckAdsRewardTime() {
  // Below this level no event is sent, and the reward counts as not ready.
  if (Heroine().Level < kFirstLevelWithAds) return false;
  const bool isReady = HasCooledDown("violet");
  SendEvent(EventID::TipAds, BTN_SETTING, TipType::red, isReady);
  return isReady;
}

bool TipManager::CheckAdsRewardBPTime() const { return Heroine().Level >= kFirstLevelWithAds && HasCooledDown("bp"); }

void TipManager::CheckHomeTopSetting() {
  const auto isNew = [this](const IndexSetData* portrait) { return CheckSingleHomeTopSettingTip(portrait->reqId); };
  // Without the table the list is empty, so the badge is switched off.
  SendEvent(EventID::TipHomeSetting, BTN_INDEX, TipType::red, std::ranges::any_of(HomePortraits(), isNew));
}

bool TipManager::CheckSingleHomeTopSettingTip(int id) const { return IsMarkedNew(KEY_TIP_HOME_TOP_SETTTING, id); }

void TipManager::SaveHomeSettingTarget(int id) {
  if (std::ranges::count(HomePortraits(), id, &IndexSetData::reqId) == 0) return;
  Mark(KEY_TIP_HOME_TOP_SETTTING, id, kNew);
  SendEvent(EventID::TipHomeSetting, BTN_INDEX, TipType::red, true);
}

// Sends no event, so the button keeps its badge until CheckHomeTopSetting runs.
void TipManager::SetHomeSettingSeen(int id) { Mark(KEY_TIP_HOME_TOP_SETTTING, id, kSeen); }

}  // namespace ilyra
