#include "game/data/record/record_repair.h"

#include <algorithm>
#include <unordered_set>

#include "game/data/tables/area_table.h"
#include "game/data/tables/character_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/realm_table.h"
#include "game/data/tables/skill_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

constexpr int kNone = -1;
constexpr int kFirstArea = 1;
constexpr size_t kMostRealms = 3;
constexpr std::array<int, 3> kNoRealmSearch{kNone, kNone, kNone};
// The end of the year 9999. Below it, no sum or difference of two times overflows.
constexpr int64_t kLatestUnixTime = 253'402'300'799;
// More than any count in the game reaches, with room to add to it.
constexpr int kLargestCount = 1'000'000'000;

template <class T>
void Clamp(T& value, std::type_identity_t<T> least, std::type_identity_t<T> most) {
  value = std::clamp(value, least, most);
}

template <class T>
void AtLeast(T& value, std::type_identity_t<T> least) {
  value = std::max(value, least);
}

void RepairBalances(PlayerRecord& record) {
  AtLeast(record.SP, 0);
  AtLeast(record.Violet, 0);
  AtLeast(record.TotalOfflineRewardSP, 0);
  Clamp(record.BP, 0, kLargestCount);
  Clamp(record.BP_MAX, 1, kLargestCount);
  // The bag only ever grows from a new player's; one smaller would keep the heroine from battle.
  Clamp(record.bagSpace, PlayerRecord().bagSpace, kLargestCount);
  Clamp(record.chestCount, 0, kLargestCount);
  for (ChestCountData& counter : record.chestCountList) Clamp(counter.count, 0, kLargestCount);
  for (int& score : record.RankingScores) AtLeast(score, 0);
  AtLeast(record.score, 0);
  std::erase_if(record.DicItemData, [](const auto& item) { return item.second <= 0; });
}

void RepairTimes(PlayerRecord& record) {
  for (Ticks* time : {&record.LastOfflineRewardTime, &record.LastAdsRewardTime, &record.LastAdsRewardBPTime,
                      &record.LastAdsRewardBattleBPTime, &record.LastLoadTime}) {
    if (*time < 0 || *time > TicksFromUnixSeconds(kLatestUnixTime)) *time = 0;
  }
  for (int64_t* time : {&record.BpRecoverTime, &record.leaveUnixTime}) {
    if (*time < 0 || *time > kLatestUnixTime) *time = 0;
  }
  for (int64_t& expiry : record.ListRealmRemainTime) Clamp(expiry, 0, kLatestUnixTime);
}

// A slot may hold a uid that no owned weapon has: the weapon was dismantled, and the slot reads as empty. A uid that
// an earlier slot of its set holds is emptied, since one weapon sits in one slot of a set.
void RepairCharacters(PlayerRecord& record) {
  if (!IsPlayable(record.CurrentCharacterID)) record.CurrentCharacterID = CharacterID::Ilyra;
  for (auto& [id, character] : record.DicCharacterData) {
    Clamp(character.Level, 1, kLargestCount);
    // Above the level's cost is left to the level-up button, which pays the overflow back.
    AtLeast(character.Exp, 0);
    int& set = character.CurrentEquipListIndex;
    if (set < 0 || set >= IlyraCharacterData::MAX_EQUIP_SET) set = 0;
    for (auto& slots : character.equipListSet) {
      std::unordered_set<int64_t> held;
      for (int64_t& uid : slots) {
        if (uid != 0 && !held.insert(uid).second) uid = 0;
      }
    }
  }
}

// Of weapons that share a uid, the first keeps it and with it the slots that name it. The others get uids that no
// weapon and no slot has, so that none of them turns up in the slot of a dismantled weapon.
void RepairWeapons(PlayerRecord& record) {
  std::unordered_set<int64_t> taken;
  for (IlyraEquipData& weapon : record.ListEquipData) {
    Clamp(weapon.level, 1, kLargestCount);
    AtLeast(weapon.exp, 0);
    if (!taken.insert(weapon.uid).second) weapon.uid = 0;
  }
  for (const auto& [id, character] : record.DicCharacterData) {
    for (const auto& slots : character.equipListSet) taken.insert(slots.begin(), slots.end());
  }
  int64_t spareUid = 1;
  for (IlyraEquipData& weapon : record.ListEquipData) {
    if (weapon.uid != 0) continue;
    while (taken.contains(spareUid)) ++spareUid;
    weapon.uid = spareUid++;
  }
}

void RepairPartners(PlayerRecord& record) {
  std::unordered_set<int> owned;
  std::erase_if(record.ListPartnerData,
                [&](const IlyraPartnerData& partner) { return !owned.insert(partner.id).second; });
  for (IlyraPartnerData& partner : record.ListPartnerData) Clamp(partner.rank, 1, kLargestCount);
  if (!owned.contains(record.CurrentPartnerID)) record.CurrentPartnerID = 0;
  Clamp(record.CurrentPartnerCollectID, 1, kLargestCount);
}

// Every realm has an expiry, but for the one that a running search is about to find.
void RepairRealms(PlayerRecord& record) {
  auto& ids = record.ListRealmId;
  auto& expiries = record.ListRealmRemainTime;
  expiries.resize(std::min({expiries.size(), ids.size(), kMostRealms}));

  auto& [intervalId, kills, killsNeeded] = record.CurrentIntervalInfo;
  const bool isSearching = intervalId != kNone && expiries.size() < std::min(ids.size(), kMostRealms);
  ids.resize(expiries.size() + (isSearching ? 1 : 0));
  if (isSearching) {
    Clamp(kills, 0, kLargestCount);
    Clamp(killsNeeded, 0, kLargestCount);
  } else {
    record.CurrentIntervalInfo = kNoRealmSearch;
  }

  if (record.SelectRealmIdx < 0 || record.SelectRealmIdx >= std::ssize(expiries)) record.SelectRealmIdx = kNone;
  AtLeast(record.SelectGodRealmIdx, kNone);
}

// The factors that battle reads and nothing writes: one that is negative or far from 1 is taken for damage.
void RepairFactors(PlayerRecord& record) {
  constexpr float kLargestFactor = 100;
  for (float* factor : {&record.fairyHideTimeFactor, &record.fairySkillCriMultiplier}) {
    if (!(*factor >= 0 && *factor <= kLargestFactor)) *factor = 1;
  }
}

void RepairProgress(PlayerRecord& record) {
  Clamp(record.LastAreaProgress, 0, 100);
  Clamp(record.ClearAreaMaxId, 0, kLargestCount);
}

template <class T>
const T* TableIfLoaded() {
  return TableManager::instance().IsLoaded(T::TABLE_NAME) ? LoadedTable<T>() : nullptr;
}

// The highest level at or below the given one that the table has a row for, if there is any.
template <class T>
void LowerToRow(int& level, const T& table) {
  if (table.Find(level)) return;
  int highest = 0;
  for (const auto& [key, row] : table.dicTableData) {
    if (key < level) highest = std::max(highest, key);
  }
  if (highest > 0) level = highest;
}

// After the prologue, no area at all is a state of its own: the player picks one on the map.
void FitAreas(PlayerRecord& record, const AreaTable& areas) {
  const auto isSound = [&](int areaId) { return areas.Find(areaId) || (areaId == kNone && record.isClearPrologue); };
  if (!isSound(record.LastAreaID)) record.LastAreaID = kFirstArea;
  if (isSound(record.CurrentAreaID)) return;
  record.CurrentAreaID = record.LastAreaID;
  record.SelectRealmIdx = record.SelectGodRealmIdx = kNone;
  record.CanJumpToBossArea = false;
}

void FitCharacterLevels(PlayerRecord& record, const CharacterTable& levels) {
  for (auto& [id, character] : record.DicCharacterData) {
    int highest = 0;
    for (const CharacterData* row : levels.listTableData) {
      if (row->characterID == id && row->level <= character.Level) highest = std::max(highest, row->level);
    }
    if (highest > 0) character.Level = highest;
  }
  if (!levels.FindLevel(record.CurrentCharacterID, record.DicCharacterData.at(record.CurrentCharacterID).Level)) {
    record.CurrentCharacterID = CharacterID::Ilyra;
  }
}

// An emptied slot gets its base skill back when the next battle starts.
void FitSkills(PlayerRecord& record, const SkillTable& skills) {
  for (auto& [id, character] : record.DicCharacterData) {
    for (int slot = 0; slot < IlyraCharacterData::MAX_SKILL_SOLT; ++slot) {
      const SkillData* skill = skills.Find(character.CurrentSkillRuneList[slot]);
      if (!skill || skill->skillid != slot) character.CurrentSkillRuneList[slot] = 0;
    }
  }
}

void FitWeapons(PlayerRecord& record, const WeaponTable& weapons, const WeaponStatTable& stats) {
  std::erase_if(record.ListEquipData, [&](const IlyraEquipData& owned) { return !weapons.Find(owned.id); });
  for (IlyraEquipData& owned : record.ListEquipData) {
    owned.level = std::max(1, std::min(owned.level, weapons.Find(owned.id)->maxlevel));
    LowerToRow(owned.level, stats);
  }
}

void FitPartners(PlayerRecord& record, const PartnerTable& partners, const PartnerRankupTable& ranks) {
  std::erase_if(record.ListPartnerData, [&](const IlyraPartnerData& owned) { return !partners.Find(owned.id); });
  for (IlyraPartnerData& owned : record.ListPartnerData) LowerToRow(owned.rank, ranks);
}

void FitItems(PlayerRecord& record, const ItemTable& items) {
  std::erase_if(record.DicItemData, [&](const auto& item) { return !items.Find(item.first); });
}

void FitRealms(PlayerRecord& record, const RealmTable& realms) {
  auto& ids = record.ListRealmId;
  auto& expiries = record.ListRealmRemainTime;
  for (auto i = std::ssize(ids) - 1; i >= 0; --i) {
    if (realms.Find(ids[i])) continue;
    ids.erase(ids.begin() + i);
    if (i < std::ssize(expiries)) expiries.erase(expiries.begin() + i);
    if (record.SelectRealmIdx == i) record.SelectRealmIdx = kNone;
    if (record.SelectRealmIdx > i) --record.SelectRealmIdx;
  }
}

void RepairShape(PlayerRecord& record) {
  RepairBalances(record);
  RepairTimes(record);
  RepairWeapons(record);
  RepairCharacters(record);
  RepairPartners(record);
  RepairRealms(record);
  RepairProgress(record);
  RepairFactors(record);
}

void FitToTables(PlayerRecord& record, const RecordTables& tables) {
  if (tables.areas) FitAreas(record, *tables.areas);
  if (tables.levels) FitCharacterLevels(record, *tables.levels);
  if (tables.skills) FitSkills(record, *tables.skills);
  if (tables.realms) FitRealms(record, *tables.realms);
  if (tables.items) FitItems(record, *tables.items);
  if (tables.weapons && tables.weaponStats) FitWeapons(record, *tables.weapons, *tables.weaponStats);
  if (tables.partners && tables.partnerRanks) FitPartners(record, *tables.partners, *tables.partnerRanks);
}

}  // namespace

RecordTables RecordTables::Loaded() {
  return {.areas = TableIfLoaded<AreaTable>(),
          .levels = TableIfLoaded<CharacterTable>(),
          .skills = TableIfLoaded<SkillTable>(),
          .realms = TableIfLoaded<RealmTable>(),
          .items = TableIfLoaded<ItemTable>(),
          .weapons = TableIfLoaded<WeaponTable>(),
          .weaponStats = TableIfLoaded<WeaponStatTable>(),
          .partners = TableIfLoaded<PartnerTable>(),
          .partnerRanks = TableIfLoaded<PartnerRankupTable>()};
}

bool MendRecord(PlayerRecord& record, const RecordTables& tables) {
  const PlayerRecord before = record;
  // The tables are looked up by a sound record, and what they take away may have been the current partner or the
  // object of a search.
  RepairShape(record);
  FitToTables(record, tables);
  RepairShape(record);
  return record != before;
}

}  // namespace ilyra
