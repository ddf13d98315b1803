// Everything the game remembers about the player, and what can be done with it.
//
// The fields are those of `PlayerRecord`. Changes stay in memory until the next `SaveToStorage`; only the operations
// that say so save by themselves. A load or a reset puts a new record in place and leaves the old one stale, so ask for
// `instance()` anew instead of keeping it, and remember a weapon by its uid.
#pragma once

#include <optional>
#include <string_view>

#include "game/data/record/player_record.h"

namespace ilyra {

struct ItemData;

// Every story that is not of the main story is a side story.
inline bool IsMainStory(std::string_view storyID) { return storyID.starts_with("main"); }

class IlyraPlayerData : public PlayerRecord {
 public:
  // The backup's key among the settings, and the save file's name in the data folder.
  static constexpr std::string_view ILYRA_PLAYERDATA_KEY = "IlyraPlayerDataKey";
  static constexpr std::string_view PATH_SAVEFILE = "game.sav";

  // Loaded on first use.
  static IlyraPlayerData& instance();

  // The save; `SaveStore` says what each guarantees.
  static std::optional<std::string> SaveToStorage(bool backupSave);
  static void LoadFromStorage();
  static std::optional<std::string> RevertBackupSave();
  static void ResetStorage();
  // Makes the text the save and quits. A text that is no save of this version, or can't be written, gives false and
  // changes nothing.
  static bool SaveDataAndQuit(std::string_view jsonText);

  static bool IsloadTableComplete();
  // For whoever has loaded the start-up tables. A record read before them is cleared of what they don't know.
  static void SetLoadTableComplete();

  // Earnings that stop at the largest balance instead of overflowing it.
  void AddSP(int64_t amount);
  void AddViolet(int64_t amount);

  // Adds BP, or spends it when negative, and times the recovery anew. False when there is too little.
  bool UpdateBP(int updateBP);
  void UpdateBpMax();

  // The count may be negative. Item -1, an empty reward slot, is ignored.
  void AddItemCount(int itemID, int count);
  int GetItemCount(int itemID) const;
  // Draws an item from a drop group by weight, without giving it.
  static const ItemData* GetRandomItemData(int dropGroupId);

  // Returns the new weapon's uid.
  int64_t AddWeapon(int weaponID);
  // Good until a weapon is added or removed.
  IlyraEquipData* FindWeapon(int64_t uid);
  // Whether the weapons outside the current character's sets fill a bag that could still grow.
  bool IsNeedAddBagSpace() const;

  IlyraCharacterData* GetCharacterData(CharacterID id);
  IlyraCharacterData* GetCurrentCharacterData() { return GetCharacterData(CurrentCharacterID); }

  void UnlockPartner(int cardid);
  IlyraPartnerData* GetUnlockPartnerData(int cardid);
  int GetParnerTotalAtk() const;

  // False once for each mob: the call notes that its first drop has been given.
  bool IsNoFirstDrop(int mobid);
  bool HasReadStory(std::string_view storyID) const;
  // Saves when the story is new, and tells whether it was.
  bool AddListReadedStoryID(std::string_view storyID);
  std::vector<std::string> GetReadedMainStoryID() const;
  std::vector<std::string> GetReadedSubStoryID() const;

  void SaveClearMap(int mapId);
  bool IsMapCleared(int mapId) const;
  // Marks the selected god realm as cleared and deselects it.
  void SaveClearGodRealm();
  bool IsGodRealmCleared(int godRealmId) const;
  void ResetCurrentAreaID();

  void UpdateChestConutByGroup(int groupId, int count, bool isReset);
  int GetChestConutByGroup(int groupId);
  // Moves the one counter of older saves into the first group.
  void UpdateToNewChestCount();

  int GetPlayerPower() const;
  // The summed attack of that many of the strongest weapons.
  int GetWeaponHighAtkValue(int p_searchAmount) const;
  void UpdateScore();
  // Made on first use, kept among the settings and copied into `RankUid`.
  static std::string GetRankingUniqueID();
  static std::string CreateRankingUniqueID();

  // On going to the background: starts counting the absence and schedules the reminders.
  void SetLastOfflineRewardTime(int partnerTotalAtk);
  // On coming back: cancels the reminders, adds the absence's SP to the pile and tells whether it is worth offering.
  bool CalculateOfflineReward(int partnerTotalAtk);
  bool CheckOfflineReward(int partnerTotalAtk) const;
  // Empties the pile and saves. The caller pays it out.
  int GetOfflineRewardSp();
  // Does nothing while notifications are switched off.
  static void SetLocalNotification(int id, Ticks delay, std::string_view title, std::string_view content);

  static int64_t GetUnixTimeNow();
  // To the nearest second; half a second goes to the even one.
  static int64_t ToUnixTime(Ticks date);
  Ticks GetLastLoadTime() const { return LastLoadTime; }

 private:
  ChestCountData& ChestCounter(int groupId);
};

}  // namespace ilyra
