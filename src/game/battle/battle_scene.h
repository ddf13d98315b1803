// The director of the battle: one on the root of the "Battle" scene.
//
// It holds the scene's references and the shared state, registers for the bus, and hands the work to collaborators
// that it owns, so that their routines and handlers end with it: the area entry, the spawner, the kill sequence, the
// area progression, the story dialogs, the hits, the taps and the rewards. An area is entered by `Setup`; from there
// every step starts the next. The spawn and the kill sequence are started only through the two `TryStart...` calls,
// which refuse a second one while the first runs.
//
// It has no per-frame update: everything happens in a handler or in a routine. Other layers read only `IsShowMobDie`
// and `IsPlayerDie`.
#pragma once

#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "game/battle/attack/anim_event_inbox.h"
#include "game/battle/attack/battle_hits.h"
#include "game/battle/attack/companion_attacks.h"
#include "game/battle/attack/skill_attack.h"
#include "game/battle/attack/tap_attack.h"
#include "game/battle/battle_state.h"
#include "game/battle/defeat/defeat_and_retire.h"
#include "game/battle/progress/area_entry.h"
#include "game/battle/progress/area_progression.h"
#include "game/battle/progress/battle_dialogs.h"
#include "game/battle/progress/battle_jumps.h"
#include "game/battle/progress/kill_sequence.h"
#include "game/battle/progress/mob_spawner.h"
#include "game/battle/rewards/kill_rewards.h"
#include "game/combat/allies/fairy_anim_controller.h"
#include "game/combat/heroine/character_controller_base.h"
#include "game/framework/events/event_manager.h"
#include "game/story/tutorial/tutorial_state.h"

namespace ilyra {

class BattleScene : public Component {
  ILYRA_COMPONENT(BattleScene, Component);

 public:
  static constexpr const char* SOUNDFX_SWORD_CRI = "Sword_cri";
  static constexpr const char* KEY_BATLE_DROPOUT_SP = "sp_offset";
  static constexpr const char* KEY_BATLE_DAMAGE_TEXT = "offset_damage_effect";
  static constexpr const char* KEY_BATLE_ELEMENT_INHABIT_EFFECT = "element_inhabit_effect";
  static constexpr const char* ILYRA_ADS_WAITTIME = "ILYRA_ADS_WAITTIME";
  static constexpr const char* KEY_HOMETOP_BG_ID = "ilyra_hometop_bg_id";
  static constexpr const char* KEY_HOMETOP_CHARA_ID = "ilyra_hometop_chara_id";

  BattleScene();

  // While either holds, the player may not leave the battle.
  bool IsShowMobDie() const { return state.isShowMobDie; }
  bool IsPlayerDie() const { return characterControllerBase && characterControllerBase->battleHP <= 0; }

  // Enters an area; see `AreaEntry::Setup`.
  void Setup(int areaID) { areaEntry.Setup(areaID); }
  int GetAreaPosIndex(int areaID) const { return areaEntry.GetAreaPosIndex(areaID); }

  // Start the spawn or the kill sequence unless one already runs, in which case they log and give up.
  bool TryStartShowNextPhaseMob(bool showDialog);
  bool TryStartShowMobDie(BattleMobDieType dieType);

  // Taps on the field; bound in the scene.
  void OnClickTapAttack() { taps.OnClickTapAttack(); }
  void OnReleaseTapAttack() { taps.OnReleaseTapAttack(); }
  void OnClickFairy() { companions.OnClickFairy(); }

  CharacterControllerBase& heroine() const { return *characterControllerBase; }

  // The scene's references; content sets them, code never does.
  Ref<Object> sceneCameraBackOffset;
  Ref<Object> canvasBack;
  Ref<Object> offsetIlyra;
  Ref<Object> partnerOffset;
  Ref<CharacterControllerBase> characterControllerBase;
  Ref<FairyAnimController> fairyAnimController;
  Ref<Object> mobGroup;
  Ref<Object> mobOffset;
  Ref<Object> spOffset;
  Ref<Object> battleDamageEffect;
  Ref<Object> battleElementInhabitEffect;
  Ref<Object> chestOffset;
  Ref<Object> weaponOffset;
  Ref<Object> cardOffset;
  Ref<Object> mineOffset;
  Ref<Object> tokenOffset;
  Ref<Image> imageFadeinout;

  BattleState state;
  AnimEventInbox inbox;
  BattleHits hits;
  TapAttack taps;
  SkillAttack skills;
  CompanionAttacks companions;
  KillRewards rewards;
  BattleDialogs dialogs;
  MobSpawner spawner;
  AreaEntry areaEntry;
  KillSequence killSequence;
  AreaProgression progression;
  BattleJumps jumps;
  DefeatAndRetire defeat;

 private:
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  Routine StartBattleScene();
  void RegisterEvents();
  void CheckAlreadyClearRealmBoss();

  void OnBattlePauseEvent(bool run);
  void OnStartCheckTutorialEvent(TUTORIAL_STATE tutorial, bool value);
  void OnShowQuestClearComplete() { state.isShowingQuestClear = false; }
  void OnBattleFadeInOutEffect();
  Routine StartImageFadeInOutEffect();
  void OnBattleGetExp() {}
  void OnOpenMissionUI() {}

  EventSubscriptions events;
};

}  // namespace ilyra
