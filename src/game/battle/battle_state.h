// What the battle director's collaborators share: the guard flags, the tables, the area and the mob on the field.
//
// Everything runs on the main loop, and the flags are the only exclusion between routines: a routine reads them again
// after every wait. Two of them guard routines that must run alone, the spawn and the kill sequence; they are set only
// through `BattleScene::TryStartShowNextPhaseMob` and `BattleScene::TryStartShowMobDie`, and each routine clears its
// own on every way out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "game/combat/allies/partner_anim_controller.h"
#include "game/combat/effects/scenery/dynamic_background.h"
#include "game/combat/mobs/battle_mob_data.h"
#include "game/data/battle_anim_event.h"
#include "game/data/record/ilyra_character_data.h"
#include "game/data/tables/area_table.h"
#include "game/data/tables/character_table.h"
#include "game/data/tables/dropgroup_table.h"
#include "game/data/tables/index_set_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/mob_group_table.h"
#include "game/data/tables/mob_stats_table.h"
#include "game/data/tables/mob_table.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/skill_table.h"
#include "game/data/tables/weapon_table.h"

namespace ilyra {

class RealmFinder;

// How a mob left the field. Values from 0 on are the skill buttons.
ILYRA_ENUM(BattleMobDieType, SkillEffect = -5, FairyKill = -4, PartnerKill = -3, Flee = -2, Normal = -1, Skill_0,
           Skill_1, Skill_2, Skill_3);

constexpr bool IsSkillDeath(BattleMobDieType type) { return static_cast<int>(type) >= 0; }

struct BattleState {
  // Guard flags.
  bool isBattleScene = false;
  bool canAttackMob = false;
  bool isTapAttackMob = false;
  bool isSkillAttackMob = false;
  bool isShowNextPhaseMob = false;
  bool isFairyAttackMob = false;
  bool isShowMobDie = false;
  // A retire has left the current mob behind: until it is removed, its death starts no kill sequence.
  bool isLeavingMob = false;
  bool isPause = false;
  bool isShowEventTouch = false;
  bool isShowingQuestClear = false;
  bool enablePlayRun = true;
  bool alreadyGetItemAndWeapon = false;

  // Tables, taken once when the battle starts. Any of them may be missing.
  const AreaTable* areaTable = nullptr;
  const MobGroupTable* mobGroupTable = nullptr;
  const MobTable* mobTable = nullptr;
  const MobStatsTable* mobStatsTable = nullptr;
  const CharacterTable* characterTable = nullptr;
  const SkillTable* skillTable = nullptr;
  const ItemTable* itemTable = nullptr;
  const WeaponTable* weaponTable = nullptr;
  const DropgroupTable* dropgroupTable = nullptr;
  const PartnerTable* partnerTable = nullptr;
  const PartnerRankupTable* partnerRankupTable = nullptr;
  const IndexSetTable* indexSetTable = nullptr;

  // Progress.
  int currentAreaID = 0;
  int areaGroupNum = 0;
  IlyraCharacterData* currentPlayerCharacterData = nullptr;
  Ref<BattleMobData> currentBattleMobData;
  Ref<DynamicBackground> currentBG;
  std::string currentBgName;
  std::map<std::string, Ref<Object>> dicPreloadMob;
  std::vector<Ref<Object>> listBattleCamera;
  Ref<RealmFinder> realmFinder;
  // The open defeat screen.
  Ref<Object> retireUI;

  // What the heroine's and the mobs' clips have reported and nobody has taken yet.
  std::vector<BattleAnimEvent> receivedAnimAtkEvent;

  // Taps and skills.
  int currentTapCombo = 1;
  float currentComboSkillFactor = 0;
  float currentPartnerComboSkillFactor = 0;
  const SkillData* currentSkillData = nullptr;
  float subAtkPen = 0;
  float criSubCooldownTime = 0;
  float criCoolDownSkill4Time = 0;
  bool enableSkill01ChainSkill02 = false;
  bool enableSkill02ChainSkill01 = false;
  bool breakCurrentSkill = false;
  bool forceSkillCri = false;
  bool isDodgeSuccess = false;
  bool enableLunkpaw = false;
  // Set by a developer switch in place of entering the first area.
  bool showDebugUI = false;

  // The partner on the field.
  Ref<PartnerAnimController> currentPartnerAnimController;
  const PartnerData* currentPartnerData = nullptr;
  int currentParnerTotalAtk = 0;

  // The ads chest.
  float currentAdsWaitTime = 0;
  bool dropAdsChest = false;

  Vec2 tmpIlyraOffsetPos;
  Vec2 tmpPartnerOffsetPos;

  // Routines that the director stops when it is disabled.
  RoutineHandle routineStatePartnerAttackMob;
  RoutineHandle routineAutoAttackMob;
  RoutineHandle routineStartRevertMp;
  RoutineHandle routineStartCountdownAdsChest;
  RoutineHandle routineSkillEffectAttackMob;

  const AreaData* CurrentArea() const { return areaTable ? areaTable->Find(currentAreaID) : nullptr; }
  bool HasArea(int areaID) const { return areaTable && areaTable->Find(areaID); }
  // The area's category, or debug when it is missing.
  AreaCategory CategoryOf(int areaID) const {
    const AreaData* area = areaTable ? areaTable->Find(areaID) : nullptr;
    return area ? area->category : AreaCategory::debug;
  }
  std::string CurrentAreaName() const {
    const AreaData* area = CurrentArea();
    return area ? area->areaname : std::string();
  }
};

}  // namespace ilyra
