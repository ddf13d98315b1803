/*
 * Lands taps one blow at a time. The click handler tests the shared guard flags, raises
 * `isTapAttackMob` and starts a routine that plays the combo clip, deals the damage, waits and
 * then looks for a kill. The flag stays up until that routine ends, so clicks in between are
 * dropped. Auto-tap calls the same handler once a frame and so obeys the same guards.
 */
#include "game/battle/attack/tap_attack.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "game/battle/battle_scene.h"
#include "game/data/ilyra_define_asset.h"

namespace ilyra {

int NextTapCombo(int current, int roll) {
  switch (current) {
    case 1:
      return roll;
    case 2:
      // Skips step 2 itself: a roll of 2 gives 2 % 3 + 1 = 3, and a roll of 3 gives 3 % 3 + 1 = 1.
      return roll % 3 + 1;
    case 3:
      return roll;
    default:
      return current;
  }
}

void TapAttack::OnClickTapAttack() {
  BattleState& state = scene.state;
  // Comes before the guards, so a finger put down during a pause or a kill still starts the loop,
  // and its blows begin once the guards allow.
  if (state.enableLunkpaw && !state.routineAutoAttackMob.IsRunning()) {
    state.routineAutoAttackMob = StartRoutine(StartAutoAttackMob());
  }
  if (!state.canAttackMob || state.isShowMobDie || state.isPause || state.isTapAttackMob || state.isSkillAttackMob) {
    return;
  }
  SendEvent(EventID::BattleTapAttack);
  state.isTapAttackMob = true;
  StartRoutine(State_TapAttackMob());
}

Routine TapAttack::State_TapAttackMob() {
  BattleState& state = scene.state;
  CharacterControllerBase& heroine = scene.heroine();
  heroine.PlayIdle();
  switch (state.currentTapCombo) {
    case 1:
      heroine.PlayTapAtk_1();
      state.currentTapCombo = NextTapCombo(1, Random::Range(2, 4));
      break;
    case 2:
      heroine.PlayTapAtk_2();
      state.currentTapCombo = NextTapCombo(2, Random::Range(2, 4));
      break;
    case 3:
      heroine.PlayTapAtk_3();
      state.currentTapCombo = NextTapCombo(3, Random::Range(1, 3));
      break;
    default:
      Log::Error("error currentTapCombo={}", state.currentTapCombo);
      break;
  }

  int damage = 0;
  if (!state.isShowMobDie) {
    damage = scene.hits.CalculateAtkDamage();
    if (damage > 0) SendEvent(EventID::BattleMobHit);
    scene.hits.UpdateCharacterTpUI();
  }
  co_await Seconds(IlyraDefineAsset::instance().battleCharacterAtkTime);

  // The mob may be gone by now; the second blow then falls on nothing.
  if (damage > 0 && !state.isShowMobDie &&
      Random::Range(0.0f, 1.0f) <= scene.heroine().battleWeaponElementDoubleAtkBuff) {
    scene.hits.RepeatHit(damage);
  }

  // The kill check comes after the wait, so a skill, the fairy or the partner may have finished the mob meanwhile.
  if (const BattleMobData* mob = state.currentBattleMobData; mob && mob->IsDead()) {
    state.currentTapCombo = 1;
    if (!state.isShowMobDie) scene.TryStartShowMobDie(BattleMobDieType::Normal);
  }
  state.isTapAttackMob = false;
}

Routine TapAttack::StartAutoAttackMob() {
  // By waiting first, the loop makes its own click only after the handle is stored, so the handler
  // finds it running and starts no second loop.
  co_await NextFrame();
  while (true) {
    OnClickTapAttack();
    co_await NextFrame();
  }
}

void TapAttack::OnReleaseTapAttack() {
  // Stops only the loop; a blow already under way is a routine of its own and finishes.
  scene.state.routineAutoAttackMob.Kill();
  scene.state.routineAutoAttackMob = {};
}

// Only a lone `true` is taken as given. Every other combination, `false` included, reads the
// stored setting, where a missing key counts as on.
void TapAttack::OnSettingsEnableLunkpaw(std::optional<bool> enabled, std::optional<bool> second) {
  if (enabled && !second && *enabled) {
    scene.state.enableLunkpaw = true;
    return;
  }
  scene.state.enableLunkpaw = host().settings.GetInt(KEY_LUNKPAW, 1) == 1;
}

}  // namespace ilyra
