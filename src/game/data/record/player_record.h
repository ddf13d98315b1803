#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ticks.h"
#include "game/data/character_id.h"
#include "game/data/record/ilyra_character_data.h"

namespace ilyra {

// An owned partner.
struct IlyraPartnerData {
  bool operator==(const IlyraPartnerData&) const = default;

  int id = 0;
  int rank = 0;
};

// The draws from one kind of chest that count toward its pity pool.
struct ChestCountData {
  bool operator==(const ChestCountData&) const = default;

  int group = 0;
  int count = 0;
};

// The saved fields of `IlyraPlayerData`, with the values of a new game. A field is saved once save_text.cpp lists it.
struct PlayerRecord {
  static constexpr int SAVEDATA_VERSION = 1;

  static std::map<CharacterID, IlyraCharacterData> FreshCharacters() {
    std::map<CharacterID, IlyraCharacterData> characters;
    for (const CharacterID id : kPlayableCharacters) characters[id] = {};
    return characters;
  }

  bool operator==(const PlayerRecord&) const = default;

  int version = SAVEDATA_VERSION;
  std::string PlayerID;  // The cloud user's id; empty before the first sign-in.
  int64_t SP = 0;
  int BP = 5;
  int BP_MAX = 5;
  int64_t BpRecoverTime = 0;  // Unix seconds at which BP is full again.
  int64_t Violet = 0;
  bool isClearPrologue = false;

  std::map<CharacterID, IlyraCharacterData> DicCharacterData = FreshCharacters();
  CharacterID CurrentCharacterID = CharacterID::Ilyra;
  std::vector<std::string> ListReadedStoryID;

  int CurrentAreaID = 1;
  int LastAreaID = 1;        // The ordinary area to return to from a realm, a god realm or a trial.
  int LastAreaProgress = 0;  // In percent.
  int SelectRealmIdx = -1;   // Into `ListRealmId`; -1 outside a realm.
  bool CanJumpToBossArea = false;

  std::vector<IlyraEquipData> ListEquipData;
  std::map<int, int> DicItemData;  // Item id to a count above 0.

  int64_t ClearMap = 0;       // One bit for each id, modulo 64.
  int64_t ClearGodRealm = 0;  // Likewise.
  int SelectGodRealmIdx = -1;
  int ClearAreaMaxId = 0;

  Ticks LastOfflineRewardTime = 0;  // When the player left; 0 while no absence is being counted.
  int TotalOfflineRewardSP = 0;
  Ticks LastAdsRewardTime = 0;
  Ticks LastAdsRewardBPTime = 0;
  Ticks LastAdsRewardBattleBPTime = 0;
  bool IsRewardFBLike = false;
  bool IsRewardFBLogin = false;

  int CurrentPartnerID = 0;                      // 0 for none.
  std::deque<IlyraPartnerData> ListPartnerData;  // A pointer to a partner survives the summoning of another.
  std::vector<int> ListNoFirstDropMobID;

  // The realms found, oldest first, and the unix seconds at which each expires. While a search runs, the first list
  // ends with one entry more: the realm that it will find.
  std::vector<int> ListRealmId;
  std::vector<int64_t> ListRealmRemainTime;
  int CurrentPartnerCollectID = 1;
  std::array<int, 3> CurrentIntervalInfo{-1, -1, -1};  // The search's interval id, kills counted and kills needed.

  int characterAutoRevertTp = 0;
  float fairyHideTimeFactor = 1;
  float fairySkillCriMultiplier = 1;

  int chestCount = 0;  // The one counter of older saves.
  std::vector<ChestCountData> chestCountList;
  std::vector<int> ListTutorialFlag;
  int bagSpace = 20;
  int64_t leaveUnixTime = 0;
  Ticks LastLoadTime = 0;  // Of the last restore from the cloud.

  std::string RankId;  // The name shown in the ranking.
  std::string RankFlag;
  bool AlreadyOpenTodayTreasure = false;
  std::array<int, 5> RankingScores{};  // The best score of trial group n is at n - 1.
  std::string RankUid;
  bool CompensationReward_20181122 = false;
  bool AlreadyUseAdsResurrection = false;
  int score = 0;
};

}  // namespace ilyra
