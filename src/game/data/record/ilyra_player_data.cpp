/*
 * Implements the operations on the player's record and decides which record is current.
 * `RecordHolder` keeps the records, and loading or resetting goes through `SaveStore` and then
 * adopts a new one. Most other methods change the current record in memory, with sums that
 * saturate instead of overflowing. The offline reward runs as a cycle: `SetLastOfflineRewardTime`
 * stamps the departure, `CalculateOfflineReward` turns the absence into a pile, and
 * `GetOfflineRewardSp` empties it.
 */
#include "game/data/record/ilyra_player_data.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/host/host.h"
#include "engine/scene/application.h"
#include "engine/scene/service.h"
#include "game/data/data_hooks.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/record_rules.h"
#include "game/data/record/reminders.h"
#include "game/data/record/save_store.h"
#include "game/data/tables/dropgroup_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/offline_reward_table.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/data/weighted_draw.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

constexpr std::string_view kRankingUidKey = "ilyra_ranking_uid";
constexpr int kNoItem = -1;
constexpr int kFirstChestGroup = 1;
constexpr int kWeaponsCountedInPower = 5;
constexpr int kPartnerAtkPerPower = 30;

// The running game's record. The last one is current; those before it are kept for whoever still points into them.
struct RecordHolder : Service<RecordHolder> {
  // Whatever is adopted becomes the current record, since `instance()` returns the last one.
  void Adopt(PlayerRecord record) { records.push_back({std::move(record)}); }

  // A deque, because adding at its end leaves references to the existing records valid; a vector
  // could move them.
  std::deque<IlyraPlayerData> records;
  bool areTablesLoaded = false;
};

// Built anew for each use, so that it works with the tables as they are loaded at that moment.
SaveStore Store() { return SaveStore(host().files, host().settings, RecordTables::Loaded()); }

// The remainder keeps the shift below 64, beyond which it would be undefined. Ids therefore share
// bits 64 apart: 1 and 65 both give bit 1.
int64_t ClearBit(int id) { return static_cast<int64_t>(uint64_t{1} << (static_cast<unsigned>(id) % 64)); }

// Null while the table isn't loaded, so callers must check before using the rate.
const OfflineRewardData* OfflineRate(int partnerTotalAtk) {
  const auto* table = LoadedTable<OfflineRewardTable>();
  return table ? table->GetOfflineRewardDataByPartnerTotalAtk(partnerTotalAtk) : nullptr;
}

}  // namespace

IlyraPlayerData& IlyraPlayerData::instance() {
  auto& records = RecordHolder::instance().records;
  if (records.empty()) LoadFromStorage();
  return records.back();
}

std::optional<std::string> IlyraPlayerData::SaveToStorage(bool backupSave) {
  // With no record in memory there is nothing to save; without this check `instance()` would load
  // one just to write it back.
  if (RecordHolder::instance().records.empty()) return std::nullopt;
  return Store().Save(instance(), backupSave);
}

void IlyraPlayerData::LoadFromStorage() { RecordHolder::instance().Adopt(Store().Load()); }

std::optional<std::string> IlyraPlayerData::RevertBackupSave() { return Store().BackupText(); }

void IlyraPlayerData::ResetStorage() {
  Store().EraseEverything();
  RecordHolder::instance().Adopt({});
}

bool IlyraPlayerData::SaveDataAndQuit(std::string_view jsonText) {
  if (!Store().Restore(jsonText)) return false;
  // The restored text becomes the current record before quitting, so a save made on the way out
  // can't write the old record over it.
  LoadFromStorage();
  Application::Quit();
  return true;
}

bool IlyraPlayerData::IsloadTableComplete() { return RecordHolder::instance().areTablesLoaded; }

void IlyraPlayerData::SetLoadTableComplete() {
  RecordHolder::instance().areTablesLoaded = true;
  // A record read before the tables were loaded is mended again by them.
  if (MendRecord(instance(), RecordTables::Loaded())) Store().KeepCopy("names things that the tables don't have");
}

void IlyraPlayerData::AddSP(int64_t amount) { SP = SaturatingAdd(SP, amount); }

void IlyraPlayerData::AddViolet(int64_t amount) { Violet = SaturatingAdd(Violet, amount); }

// Works out the new total before touching anything, so a refused payment leaves BP and the timer
// as they were: 3 BP with -4 gives -1 and is refused. Above the limit the surplus is dropped: 9 BP
// with +5 and a limit of 10 gives 10.
bool IlyraPlayerData::UpdateBP(int updateBP) {
  const int points = SaturatingAdd(BP, updateBP);
  if (points < 0) {
    Log::Warning("BP Not Enough!");
    return false;
  }

  BP = std::min(points, BP_MAX);
  const int64_t now = GetUnixTimeNow();
  const int period = IlyraDefineAsset::instance().bpRecoverTime;
  // `BpRecoverTime` is the Unix second at which BP will be full. On the right it still holds the
  // old deadline, so the time left on it goes into the new one. BP must be updated first, as the
  // missing points are counted from it.
  BpRecoverTime = BP == BP_MAX ? now : now + SecondsToFullBp(BP_MAX - BP, BpRecoverTime - now, period);
  SendEvent(EventID::HomeTopUpdateBp);
  return true;
}

// Changes the limit alone. BP and its timer adapt to it at the next `UpdateBP`.
void IlyraPlayerData::UpdateBpMax() { BP_MAX = IlyraDefineAsset::instance().bpMax; }

void IlyraPlayerData::AddItemCount(int itemID, int count) {
  if (itemID == kNoItem) return;
  // Entries stay above zero: holding 5 and adding -7 gives -2, which erases the entry instead of
  // storing a debt.
  const int total = SaturatingAdd(GetItemCount(itemID), count);
  if (total > 0) {
    DicItemData[itemID] = total;
  } else {
    DicItemData.erase(itemID);
  }
}

// Uses `find` rather than the subscript, so that asking about an item doesn't add an entry for it.
int IlyraPlayerData::GetItemCount(int itemID) const {
  const auto found = DicItemData.find(itemID);
  return found == DicItemData.end() ? 0 : found->second;
}

const ItemData* IlyraPlayerData::GetRandomItemData(int dropGroupId) {
  const auto* table = LoadedTable<DropgroupTable>();
  // A table that isn't loaded is treated like an empty group: it is logged, and a draw that yields
  // nothing returns null.
  const auto group = table ? table->GetDropgroup(dropGroupId) : DropgroupTable::Rows();
  if (group.empty()) Log::Error("can't find dropGroup");
  const DropgroupData* drawn = DrawByWeight(group, &DropgroupData::value);
  return drawn ? FindRow<ItemTable>(drawn->itemId) : nullptr;
}

int64_t IlyraPlayerData::AddWeapon(int weaponID) {
  // The uid is chosen in view of the weapons already owned, so this must come before the new one
  // joins the list.
  const int64_t uid = NextWeaponUid(ListEquipData, host().clock.UtcNow());
  ListEquipData.push_back({.uid = uid, .id = weaponID, .level = 1});
  return uid;
}

IlyraEquipData* IlyraPlayerData::FindWeapon(int64_t uid) {
  // 0 marks an empty slot in the equipment sets, so it must not lead to a weapon.
  if (uid == 0) return nullptr;
  const auto found = std::ranges::find(ListEquipData, uid, &IlyraEquipData::uid);
  return found == ListEquipData.end() ? nullptr : &*found;
}

bool IlyraPlayerData::IsNeedAddBagSpace() const {
  if (bagSpace >= IlyraDefineAsset::instance().bagSpaceMAX) return false;
  // `at` throws if the current character has no entry in the map.
  const IlyraCharacterData& character = DicCharacterData.at(CurrentCharacterID);
  // Looks through every set of the current character, not just the selected one. A weapon that
  // only another character has equipped counts as in the bag. With 33 weapons, 3 of them in these
  // sets, a bag of 30 is full.
  const auto isInBag = [&](const IlyraEquipData& weapon) { return !character.IsInAnySet(weapon.uid); };
  return std::ranges::count_if(ListEquipData, isInBag) >= bagSpace;
}

IlyraCharacterData* IlyraPlayerData::GetCharacterData(CharacterID id) {
  const auto found = DicCharacterData.find(id);
  return found == DicCharacterData.end() ? nullptr : &found->second;
}

void IlyraPlayerData::UnlockPartner(int cardid) {
  // Keeps one entry per partner; a second would be hidden behind the first, which is the one
  // `GetUnlockPartnerData` finds.
  if (GetUnlockPartnerData(cardid)) return Log::Error("UnlockPartner: the partner is owned already, cardid={}", cardid);
  ListPartnerData.push_back({.id = cardid, .rank = 1});
  Log::Info("UnlockPartner: cardid={}", cardid);
}

IlyraPartnerData* IlyraPlayerData::GetUnlockPartnerData(int cardid) {
  const auto found = std::ranges::find(ListPartnerData, cardid, &IlyraPartnerData::id);
  return found == ListPartnerData.end() ? nullptr : &*found;
}

// Adds up each partner's attack for its rank and star times its own factor: 100 with a factor of
// 1.5 adds 150. Partners without a table row are skipped, and a negative table result counts as 0.
// Fractions are kept until the sum is converted.
int IlyraPlayerData::GetParnerTotalAtk() const {
  float total = 0;
  for (const IlyraPartnerData& owned : ListPartnerData) {
    const auto* ranks = LoadedTable<PartnerRankupTable>();
    const PartnerData* partner = FindRow<PartnerTable>(owned.id);
    if (!ranks || !partner) continue;
    total += static_cast<float>(std::max(ranks->GetPartnerAtk(owned.rank, partner->star), 0)) * partner->atkmod;
  }
  return Saturate<int>(total);
}

bool IlyraPlayerData::IsNoFirstDrop(int mobid) {
  if (std::ranges::count(ListNoFirstDropMobID, mobid) > 0) return true;
  ListNoFirstDropMobID.push_back(mobid);
  return false;
}

bool IlyraPlayerData::HasReadStory(std::string_view storyID) const {
  return std::ranges::find(ListReadedStoryID, storyID) != ListReadedStoryID.end();
}

bool IlyraPlayerData::AddListReadedStoryID(std::string_view storyID) {
  if (HasReadStory(storyID)) return false;
  // Must come before the save, or the story would be missing from it.
  ListReadedStoryID.emplace_back(storyID);
  SaveToStorage(false);
  return true;
}

// This and `GetReadedSubStoryID` split the list by the same test, so each read story lands in
// exactly one of the two results, in the order it was read.
std::vector<std::string> IlyraPlayerData::GetReadedMainStoryID() const {
  std::vector<std::string> ids;
  std::ranges::copy_if(ListReadedStoryID, std::back_inserter(ids), IsMainStory);
  return ids;
}

std::vector<std::string> IlyraPlayerData::GetReadedSubStoryID() const {
  std::vector<std::string> ids;
  std::ranges::remove_copy_if(ListReadedStoryID, std::back_inserter(ids), IsMainStory);
  return ids;
}

void IlyraPlayerData::SaveClearMap(int mapId) { ClearMap |= ClearBit(mapId); }

bool IlyraPlayerData::IsMapCleared(int mapId) const { return (ClearMap & ClearBit(mapId)) != 0; }

void IlyraPlayerData::SaveClearGodRealm() {
  // The bit has to be set before the next line overwrites the index.
  ClearGodRealm |= ClearBit(SelectGodRealmIdx);
  SelectGodRealmIdx = -1;
}

bool IlyraPlayerData::IsGodRealmCleared(int godRealmId) const { return (ClearGodRealm & ClearBit(godRealmId)) != 0; }

void IlyraPlayerData::ResetCurrentAreaID() {
  Log::Info("ResetCurrentAreaID: CurrentAreaID={}", CurrentAreaID);
  CurrentAreaID = 1;
}

// Adds a counter at 0 for a group that has none, so even reading a count can lengthen the list;
// that is why `GetChestConutByGroup` isn't const. Use the reference at once, as adding another
// group may invalidate it.
ChestCountData& IlyraPlayerData::ChestCounter(int groupId) {
  const auto found = std::ranges::find(chestCountList, groupId, &ChestCountData::group);
  return found != chestCountList.end() ? *found : chestCountList.emplace_back(ChestCountData{.group = groupId});
}

void IlyraPlayerData::UpdateChestConutByGroup(int groupId, int count, bool isReset) {
  int& draws = ChestCounter(groupId).count;
  draws = isReset ? 0 : SaturatingAdd(draws, count);
}

int IlyraPlayerData::GetChestConutByGroup(int groupId) { return ChestCounter(groupId).count; }

void IlyraPlayerData::UpdateToNewChestCount() {
  // Taking the old counter also zeroes it, so a repeated call adds nothing. An old count of 7 and
  // a first group at 3 give 10, however often this runs.
  if (chestCount != 0) UpdateChestConutByGroup(kFirstChestGroup, std::exchange(chestCount, 0), false);
}

// Adds the strongest weapons' attack, the square of the level and a thirtieth of the partners'
// attack. Weapons worth 1000, level 12 and partner attack 650 give 1000 + 144 + 21 = 1165. The
// 64-bit weapon term keeps the sum from overflowing before it is saturated.
int IlyraPlayerData::GetPlayerPower() const {
  const auto level = static_cast<float>(DicCharacterData.at(CurrentCharacterID).Level);
  const int64_t weapons = GetWeaponHighAtkValue(kWeaponsCountedInPower);
  return Saturate<int>(weapons + Saturate<int>(level * level) + GetParnerTotalAtk() / kPartnerAtkPerPower);
}

int IlyraPlayerData::GetWeaponHighAtkValue(int p_searchAmount) const {
  std::vector<int> attacks;
  for (const IlyraEquipData& owned : ListEquipData) {
    const WeaponData* weapon = FindRow<WeaponTable>(owned.id);
    const WeaponStatData* stat = FindRow<WeaponStatTable>(owned.level);
    // A weapon counts if both its own row and the stat row for its level exist.
    if (weapon && stat) attacks.push_back(weapon->Atk(*stat));
  }
  // Limits the request to what is there: asking for 5 with 3 weapons sums 3, and a negative
  // request sums none.
  const auto strongestEnd = attacks.begin() + std::clamp<ptrdiff_t>(p_searchAmount, 0, std::ssize(attacks));
  // Sorts only the part that is summed. From 10, 40, 20 and 30 with a request for 2, it brings 40
  // and 30 to the front, which gives 70.
  std::ranges::partial_sort(attacks, strongestEnd, std::greater());
  return Saturate<int>(std::accumulate(attacks.begin(), strongestEnd, int64_t{0}));
}

void IlyraPlayerData::UpdateScore() {
  // The 64-bit start value makes the whole sum 64-bit, so many large scores can't overflow on the
  // way.
  score = Saturate<int>(std::accumulate(RankingScores.begin(), RankingScores.end(), int64_t{0}));
}

std::string IlyraPlayerData::GetRankingUniqueID() {
  // First, since loading a save of another version empties the settings.
  IlyraPlayerData& player = instance();
  // The settings decide: their value replaces whatever `RankUid` the record carried.
  player.RankUid = host().settings.GetString(kRankingUidKey);
  if (player.RankUid.empty()) {
    player.RankUid = CreateRankingUniqueID();
    host().settings.SetString(kRankingUidKey, player.RankUid);
    host().settings.Save();
  }
  return player.RankUid;
}

std::string IlyraPlayerData::CreateRankingUniqueID() {
  std::string id = fmt::format("{}{}", host().device.facts().uniqueId, GetUnixTimeNow());
  Log::Info("CreateRankingUniqueID: {}", id);
  return id;
}

void IlyraPlayerData::SetLastOfflineRewardTime(int partnerTotalAtk) {
  ReminderDelays delays;
  // Without partner attack or a matching rate the departure isn't stamped and the pile's reminder
  // keeps its default. The ad and BP reminders are worked out either way.
  if (const OfflineRewardData* rate = partnerTotalAtk != 0 ? OfflineRate(partnerTotalAtk) : nullptr) {
    LastOfflineRewardTime = host().clock.UtcNow();
    const int minutes = MinutesToOfflineCap(TotalOfflineRewardSP, *rate);
    if (minutes > 0) Log::Info("SetLastOfflineRewardTime: minuteToCap={}", minutes);
    delays.offlineRewardFull = minutes * kTicksPerMinute;
  }
  delays.violetAdReady = DataHooks::instance().adCooldown("violet");
  // The seconds left until BP is full; zero or negative if that moment has passed.
  delays.bpFull = Saturate<int>(BpRecoverTime - GetUnixTimeNow()) * kTicksPerSecond;
  ScheduleReminders(delays);
}

bool IlyraPlayerData::CalculateOfflineReward(int partnerTotalAtk) {
  // Comes before the early returns, so the reminders are cancelled even when there is no reward to
  // work out.
  host().notifications.CancelAll();
  if (partnerTotalAtk == 0) return false;
  if (LastOfflineRewardTime == 0) {
    Log::Info("LastOfflineRewardTime = 0");
    return false;
  }

  // Reading the departure time also clears it, so one absence can't be counted twice. A second
  // call finds 0 and returns above.
  const Ticks absence = host().clock.UtcNow() - std::exchange(LastOfflineRewardTime, 0);
  const OfflineRewardData* rate = OfflineRate(partnerTotalAtk);
  if (!rate) {
    Log::Error("partnerTotalAtk={}", partnerTotalAtk);
    return false;
  }

  // The new pile is computed from the old one before the exchange stores it, and the old value is
  // kept for the log: from 200 to 260 is a gain of 60.
  const int before = std::exchange(TotalOfflineRewardSP, OfflinePileAfter(TotalOfflineRewardSP, absence, *rate));
  Log::Info("CalculateOfflineReward: minutes={:.2f}, partnerTotalAtk={}, gained={}, total={}",
            TotalSeconds(absence) / 60, partnerTotalAtk, TotalOfflineRewardSP - before, TotalOfflineRewardSP);
  return IsOfflinePileWorthOffering(TotalOfflineRewardSP, *rate);
}

// Judges the pile as it stands, without adding an absence or changing anything.
bool IlyraPlayerData::CheckOfflineReward(int partnerTotalAtk) const {
  const OfflineRewardData* rate = OfflineRate(partnerTotalAtk);
  return rate && IsOfflinePileWorthOffering(TotalOfflineRewardSP, *rate);
}

int IlyraPlayerData::GetOfflineRewardSp() {
  // The pile is zeroed before the save, so a reload can't offer the same SP again. From here on
  // the amount exists only in the return value.
  const int total = std::exchange(TotalOfflineRewardSP, 0);
  SaveToStorage(false);
  Log::Error("GetOfflineRewardSp: totalSp={}", total);
  return total;
}

void IlyraPlayerData::SetLocalNotification(int /*id*/, Ticks delay, std::string_view title, std::string_view content) {
  ScheduleNotification(delay, title, content);
}

int64_t IlyraPlayerData::GetUnixTimeNow() { return ToUnixTime(host().clock.UtcNow()); }

int64_t IlyraPlayerData::ToUnixTime(Ticks date) {
  // Ticks count from an earlier origin than Unix time, so the epoch is subtracted, in whole
  // seconds. The fraction is handled separately below.
  const int64_t seconds = date / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
  const Ticks fraction = date % kTicksPerSecond;
  // 7.5 seconds gives 8, and so does 8.5. The parity test compares with 0 because the remainder of
  // a negative odd number is -1, as for dates before 1970.
  const bool roundsUp = fraction == kTicksPerSecond / 2 ? seconds % 2 != 0 : fraction > kTicksPerSecond / 2;
  return roundsUp ? seconds + 1 : seconds;
}

}  // namespace ilyra
