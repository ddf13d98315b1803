/*
 * Turns rows of the stat table into attack, enhance speed and refunds, keeping no state of its
 * own. A held button first asks `GetUpgradSpRule` for an amount, then gives it to `StepEnhance`,
 * whose result the caller must store.
 */
#include "game/equipment/weapons/weapon_rules.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {

std::optional<int> WeaponAtk(const WeaponData& weapon, int level) {
  const WeaponStatData* stat = FindRow<WeaponStatTable>(level);
  if (!stat) return std::nullopt;
  return weapon.Atk(*stat);
}

int WeaponAtkOrZero(const WeaponData& weapon, int level) {
  const std::optional<int> atk = WeaponAtk(weapon, level);
  if (!atk) Log::Error("WeaponAtk: no weapon_stat row, id={}, level={}", weapon.id, level);
  return atk.value_or(0);
}

// With the defaults and a need of 1000, a tick adds 33 at the start. After 7 s two cuts leave 2 s
// for the level, so it adds 50; from 12 s the limit of 1 s holds it at 100.
int GetUpgradSpRule(int need, float pressTime, const EnhanceTuning& tuning) {
  float seconds = tuning.Up_OrginalTime;
  if (pressTime > tuning.Up_PressStartCutTime) {
    seconds -= std::trunc(pressTime / tuning.Up_PressStartCutTime) * tuning.Up_PressSpdCut;
    seconds = std::max(seconds, tuning.Up_TimeLimit);
  }
  const int add = Saturate<int>(std::trunc(static_cast<float>(need) / seconds * 0.1f + 0.5f));
  return std::max(add, 1);
}

EnhanceTick StepEnhance(int exp, int64_t sp, int need, int add) {
  EnhanceTick tick{.exp = exp, .sp = sp};
  if (sp <= 0) {
    tick.outOfSp = true;
    tick.levelUp = exp >= need;
  } else {
    const int take = sp <= add ? static_cast<int>(sp) : add;
    tick.exp = SaturatingAdd(exp, take);
    tick.sp = sp - take;
    // As `take` is on both sides, this asks whether the bar was past its need before the tick.
    tick.levelUp = tick.exp > SaturatingAdd(need, take);
  }
  if (tick.levelUp) tick.overExp = tick.exp - need;
  return tick;
}

int DismantlingRefund(const WeaponStatTable& stats, int level) {
  int total = 0;
  for (int lv = 1; lv <= level; ++lv) {
    const WeaponStatData* stat = stats.Find(lv);
    if (!stat) {
      Log::Warning("DismantlingRefund: no weapon_stat row, level={}", lv);
      continue;
    }
    total = SaturatingAdd(total, stat->sp);
  }
  return Saturate<int>(std::trunc(static_cast<float>(total) * 0.6f));
}

}  // namespace ilyra
