#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace ilyra {

// The tuning constants. The values here hold wherever the content's "IlyraDefineAsset" sets none.
struct IlyraDefineAsset {
  // Read on first use.
  static const IlyraDefineAsset& instance();
  // A field that is not what it should be is logged and keeps its default.
  static IlyraDefineAsset Parse(std::string_view text);

  // Seconds from a tap's hit to the next tap.
  float battleCharacterAtkTime = 0.06f;
  // The x amplitude, the y amplitude and the seconds.
  Vec3 battleShakeCameraParamLow{2, 1, 0.05f};
  Vec3 battleShakeCameraParamMedium{20, 10, 0.1f};
  Vec3 battleShakeCameraParamHigh{40, 10, 0.1f};
  // The bounds of the random factor on tap, skill and partner damage.
  Vec2 damageRandomRange{0.9f, 1.1f};
  // TP gained by a tap, a critical tap and a skill hit.
  int battleAtkTp = 1;
  int battleCriTp = 2;
  int battleSkillTp = 4;
  // Every n-th coin that arrives plays its sound.
  int spSoundCounterMod = 2;
  // The shortest and the longest countdown to the ads chest, in seconds.
  Vec2 AdsRewardTime{300, 900};
  float QuestClearPauseTime = 1.2f;

  // The shortest and the longest time, in seconds.
  Vec2 fairyRandomHideTime{180, 360};
  Vec2 fairyRandomAppearTime{10, 30};
  int fairyAtkMultiplier = 100;
  int fairyDropSpMultiplier = 10;
  int fairyDropSpNum = 20;

  int bpMax = 10;
  // Seconds to regain one BP.
  int bpRecoverTime = 3600;
  int bagSpaceMAX = 200;
  // The draws from one kind of chest after which a reward of its pity pool is due.
  int chestCountProtect = 20;

  // Prices in Violet. A pair buys x units for y Violet.
  int continueCost = 50;
  int gachaCost = 200;
  Vec2 bpRecovberCost{1, 100};
  Vec2 bagSpaceCost{5, 50};
  int rankChangeNameCost = 50;
  int rankChangeFlagCost = 50;
  int rankChallengeCost = 100;

  // Where the tutorials on attacking, god realms and the free chest start.
  int Tutiroal_Attack_AreaID = 1;
  int Tutiroal_Realm_AreaID = 15;
  int Tutiroal_FreeSkolm_AreaID = 56;

  // Developer switches. Content can't turn them on.
  static constexpr bool BattleSceneDebugMode = false;
  static constexpr bool BattleSceneDebugMode2 = false;
  static constexpr bool DialogDebugMode = false;
  // Skips every story dialog of the battle.
  static constexpr bool DialogIgnoreMode = false;
  static constexpr bool EffectDebugMode = false;
  static constexpr bool RealmDebugMode = false;
  static constexpr bool TutorialDebugMode = false;
};

}  // namespace ilyra
