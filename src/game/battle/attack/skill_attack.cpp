/*
 * Carries a skill from its button to its last blow. A press waits for the tap attack to end, then
 * starts either a plain run or, when a rune allows it, a chain that breaks into the running skill.
 * Blows come from timed delays or, in one chain, from events in the inbox; `EndSkill` then settles
 * the mob's death and frees the buttons. `isSkillAttackMob` keeps a second skill out,
 * `currentSkillData` tells the timers that a skill still runs, and `breakCurrentSkill` tells them
 * to give way. The fairy's skill in slot 2 sets none of the three.
 */
#include "game/battle/attack/skill_attack.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/battle_scene.h"
#include "game/battle/formula/battle_formula.h"
#include "game/battle/screens/ilyra_skill_cutin_ui.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {

namespace skill_schedule {

// Each delay counts from the same moment, as the waits are started together. Step 6, at 0.48 s, is
// left out, which makes 27 blows from 0.30 s to 1.11 s.
std::vector<float> Skill1Delays() {
  std::vector<float> delays;
  for (int i = 0; i <= 27; ++i) {
    if (i != 6) delays.push_back(0.30f + 0.03f * static_cast<float>(i));
  }
  return delays;
}

// Each delay counts from the blow before it, as the waits are awaited in turn. The list makes 23
// blows, the last nominally 4.82 s after the start, with gaps of 0.15 s, 0.15 s and 0.78 s between
// the bursts.
std::vector<float> Skill3Delays() {
  constexpr float kStep = 0.067f;
  std::vector<float> delays{2.4f, kStep, kStep, 0.133f};
  delays.insert(delays.end(), 5, kStep);
  delays.push_back(0.15f);
  delays.insert(delays.end(), 2, kStep);
  delays.push_back(0.15f);
  delays.insert(delays.end(), 3, kStep);
  delays.push_back(0.78f);
  delays.insert(delays.end(), 6, kStep);
  return delays;
}

// Counted from blow to blow: seven blows, the first after 0.2 s and the last at about 0.6 s.
std::vector<float> Chain0Delays() {
  std::vector<float> delays{0.2f};
  delays.insert(delays.end(), 6, 0.066f);
  return delays;
}

}  // namespace skill_schedule

// Null stands for a slot out of range, an empty slot, whose ID is 0, and data that isn't there, so
// callers need a single test.
const SkillData* SkillAttack::SlotRow(int slot) const {
  const BattleState& state = scene.state;
  if (slot < 0 || slot >= IlyraCharacterData::MAX_SKILL_SOLT || !state.currentPlayerCharacterData ||
      !state.skillTable) {
    return nullptr;
  }
  const int id = state.currentPlayerCharacterData->CurrentSkillRuneList[slot];
  return id == 0 ? nullptr : state.skillTable->Find(id);
}

bool SkillAttack::CanUseSkill(int skillIndex) const {
  const SkillData* row = SlotRow(skillIndex);
  // A cost equal to the TP left is still affordable.
  return row && row->cost <= scene.heroine().battleTP();
}

void SkillAttack::OnBattleClickSkillBtn(int index) {
  scene.taps.OnReleaseTapAttack();
  StartRoutine(StartWaitTapAttackEnd(index));
}

Routine SkillAttack::StartWaitTapAttackEnd(int btnIndex) {
  // `OnBattleSkillStart` turns a press away while a tap attack runs, so the press is held until
  // that ends. Its other conditions are tested only then.
  co_await Until([this] { return !scene.state.isTapAttackMob; });
  OnBattleSkillStart(btnIndex);
}

void SkillAttack::OnBattleSkillStart(int index) {
  BattleState& state = scene.state;
  if (!state.canAttackMob || state.isPause || state.isTapAttackMob) return;
  const SkillData* running = state.currentSkillData;
  // The pressed button is compared with the running skill's `skillid`: button 1 breaks into skill
  // 0 under one rune, and button 0 into skill 1 under the other.
  const bool chainsInto1 = index == 1 && state.enableSkill01ChainSkill02 && running && running->skillid == 0;
  const bool chainsInto0 = index == 0 && state.enableSkill02ChainSkill01 && running && running->skillid == 1;
  if ((chainsInto1 || chainsInto0) && CanUseSkill(index)) {
    state.isSkillAttackMob = true;
    // Makes the running skill's countdowns give up. That run then resets the flag itself and
    // leaves `EndSkill` to the chain.
    state.breakCurrentSkill = true;
    StartRoutine(State_SkillAttackMobChain(index));
    return;
  }
  // Slot 2 is the fairy's: it may start beside a skill of the heroine's and doesn't block one.
  if ((index != 2 && state.isSkillAttackMob) || !CanUseSkill(index)) return;
  if (index != 2) state.isSkillAttackMob = true;
  StartRoutine(State_SkillAttackMob(index));
}

// Takes the current frame's time off before the first wait, so a delay shorter than a frame passes
// without waiting. At 60 frames a second, 0.03 s leaves about 0.013 s, which takes one more frame,
// while 0.003 s ends at once. False tells the caller to drop its blow or event.
Task<bool> SkillAttack::CountDown(float waitTime) {
  waitTime -= Time::deltaTime();
  while (waitTime > 0) {
    if (scene.state.breakCurrentSkill) co_return false;
    co_await NextFrame();
    waitTime -= Time::deltaTime();
  }
  // The skill may have ended during the wait. The flags and the inbox are reset so that nothing of
  // it holds up the next one.
  if (!scene.state.currentSkillData) {
    Log::Info("a timed skill item came after its skill had ended");
    scene.state.breakCurrentSkill = false;
    scene.state.isSkillAttackMob = false;
    scene.inbox.ClearSkillAnimEvent();
    co_return false;
  }
  co_return true;
}

// Whether the critical is forced is read when the blow lands, not when it is scheduled. A blow
// without a mob is dropped, and the caller's schedule goes on.
Routine SkillAttack::WaitAnimDelayHit(float waitTime, float comboSkillFactor) {
  if (!co_await CountDown(waitTime)) co_return;
  if (!scene.state.currentBattleMobData) co_return;
  scene.hits.CalculateMultipleSkillDamage(comboSkillFactor, scene.state.forceSkillCri);
  SendEvent(EventID::BattleMobHit);
}

Routine SkillAttack::WaitAnimDelayEvent(float waitTime, BattleAnimEvent animEvent) {
  if (!co_await CountDown(waitTime)) co_return;
  SendEvent(EventID::BattleCharAnimEvent, animEvent);
}

Routine SkillAttack::State_SkillAttackMob(int index) {
  BattleState& state = scene.state;
  CharacterControllerBase& heroine = scene.heroine();
  // A check or an end left by an earlier skill would be taken for this one's.
  scene.inbox.ClearSkillAnimEvent();
  SendEvent(EventID::MenuUiUpdateSkillCooldown, index);
  if (index == 2) {
    co_await FairySkill();
    co_return;
  }
  if (index > 3 || index < 0) {
    Log::Error("State_SkillAttackMob: no skill button {}", index);
    state.isSkillAttackMob = false;
    state.currentSkillData = nullptr;
    co_return;
  }
  state.currentSkillData = SlotRow(index);
  if (!state.currentSkillData) {
    state.isSkillAttackMob = false;
    co_return;
  }
  const SkillData& row = *state.currentSkillData;
  row.RevertSkillData();
  SendEvent(EventID::BattleSkillStart, index);
  // Paired with the false in `EndSkill`, which afterwards looks for a dead mob itself.
  SendEvent(EventID::BattleMobBlockCheckDie, true);
  heroine.AddSkillData(row);
  if (index == 0) {
    heroine.PlaySkill_01();
  } else if (index == 1) {
    // A blade still cutting from the last use goes on beside the new one.
    if (row.rune_effect_type == RuneEffectType::sustain_atk) {
      state.routineSkillEffectAttackMob = StartRoutine(State_SkillEffectAttackMob(&row));
    }
    heroine.PlaySkill_02();
  } else {
    // The clip starts from the cut-in's callback, but the schedule below runs from now on; its
    // first blow is 2.4 s away.
    UIManager::instance().OpenUI<IlyraSkillCutinUI>(
        IlyraSkillCutinUI::PATH, {this, [this](IlyraSkillCutinUI*) { scene.heroine().PlaySkill_04(); }},
        TransferEffect::NONE, true);
  }
  if (BattleMobData* mob = state.currentBattleMobData) mob->AddSkillData(row);
  scene.hits.CalculateTp();

  using namespace skill_schedule;
  if (index == 0) {
    co_await WaitAnimDelayHit(kSkill0Delay, 1);
    // The dodge is used up by this one blow. The row is handed over because the skill may have
    // ended before the blow lands.
    if (std::exchange(state.isDodgeSuccess, false)) StartRoutine(DodgeBlow(&row));
    // The check is due 0.03 s after the blow and the end 0.033 s after it. Both fall in the same frame, so they go one
    // after the other: a check that came after the end would find the skill gone and sweep its end from the inbox.
    co_await WaitAnimDelayEvent(0.03f, BattleAnimEvent::SkillCheckMobDie);
    co_await WaitAnimDelayEvent(0.003f, BattleAnimEvent::SkillEnd);
  } else if (index == 1) {
    // Not awaited, so the blows run side by side. The end below must stay later than the last of
    // them, 1.3 s against 1.11 s, as a countdown that finishes without a current skill deals
    // nothing.
    for (const float delay : Skill1Delays()) StartRoutine(WaitAnimDelayHit(delay, kSkill1Factor));
    StartRoutine(WaitAnimDelayEvent(0.03f, BattleAnimEvent::SkillCheckMobDie));
    co_await WaitAnimDelayEvent(1.3f, BattleAnimEvent::SkillEnd);
  } else {
    for (const float delay : Skill3Delays()) co_await WaitAnimDelayHit(delay, kSkill3Factor);
    co_await WaitAnimDelayEvent(0.03f, BattleAnimEvent::SkillCheckMobDie);
    co_await WaitAnimDelayEvent(0.2f, BattleAnimEvent::SkillEnd);
  }

  // Leaves exactly one end in the inbox, so that the wait in `EndSkill` is met at once.
  scene.inbox.ClearSkillAnimEvent();
  state.receivedAnimAtkEvent.push_back(BattleAnimEvent::SkillEnd);
  // A chain has taken over `currentSkillData` and `isSkillAttackMob`, so this run only withdraws
  // the break; the chain ends the skill.
  if (state.breakCurrentSkill) {
    state.breakCurrentSkill = false;
    co_return;
  }
  co_await EndSkill(index);
}

// Waits with `Seconds` and not with `CountDown`, so neither a break nor the skill's end stops the
// blow.
Routine SkillAttack::DodgeBlow(const SkillData* skill) {
  co_await Seconds(kDodgeBlowDelay);
  if (!scene.state.currentBattleMobData) co_return;
  scene.hits.CalculateMultipleSkillDamage(1, false, skill);
  SendEvent(EventID::BattleMobHit);
}

Routine SkillAttack::EndSkill(int skillBtnIndex) {
  BattleState& state = scene.state;
  state.forceSkillCri = false;
  state.currentSkillData = nullptr;
  SendEvent(EventID::BattleSkillEnd);
  SendEvent(EventID::BattleMobBlockCheckDie, false);
  const BattleMobData* mob = state.currentBattleMobData;
  if (mob && mob->IsDead()) {
    state.currentTapCombo = 1;
    // The button's index is cast to the kind of death, so the enum's values must stay in step with
    // buttons 0, 1 and 3.
    scene.TryStartShowMobDie(static_cast<BattleMobDieType>(skillBtnIndex));
    state.isSkillAttackMob = false;
    co_return;
  }
  // Timed skills have already put their end in the inbox. The chain of button 1 waits here for an
  // event, 10 s of unpaused time at the longest, and until then the heroine can't start another
  // skill.
  co_await scene.inbox.WaitAnimEvent(BattleAnimEvent::SkillEnd, 10);
  state.isSkillAttackMob = false;
}

Routine SkillAttack::FairySkill() {
  const SkillData* row = SlotRow(2);
  if (!row) co_return;
  CharacterControllerBase& heroine = scene.heroine();
  // Her skill cuts an attack of hers short, whose blow then never comes.
  scene.state.isFairyAttackMob = false;
  // The rune takes effect after her clip's routine has finished, or straight away when there is no
  // controller to play it.
  if (scene.fairyAnimController) co_await scene.fairyAnimController->StartSkill(row->anim);
  switch (row->rune_effect_type) {
    case RuneEffectType::fairy_full_mp:
      heroine.SetBattleTP(heroine.MaxTp());
      scene.hits.UpdateCharacterTpUI();
      heroine.FairyRevertTp(static_cast<int>(row->rune_value));
      break;
    case RuneEffectType::fairy_def:
      heroine.FairyDef(row->rune_value);
      break;
    case RuneEffectType::fairy_cri:
      heroine.FairyCri(static_cast<int>(row->rune_value));
      break;
    default:
      break;
  }
}

Routine SkillAttack::State_SkillAttackMobChain(int c) {
  BattleState& state = scene.state;
  CharacterControllerBase& heroine = scene.heroine();
  scene.inbox.ClearSkillAnimEvent();
  SendEvent(EventID::MenuUiUpdateSkillCooldown, c);
  state.currentSkillData = SlotRow(c);
  if ((c != 0 && c != 1) || !state.currentSkillData) {
    // Undoes what `OnBattleSkillStart` set; left standing, these flags would shut out the
    // heroine's later skills.
    state.breakCurrentSkill = false;
    state.isSkillAttackMob = false;
    state.currentSkillData = nullptr;
    co_return;
  }
  state.currentSkillData->RevertSkillData();
  SendEvent(EventID::BattleSkillStart, c);
  if (c == 1) {
    heroine.PlaySkill_02_Chain();
  } else {
    // Makes every blow of this chain critical; `EndSkill` takes it back.
    state.forceSkillCri = true;
    heroine.PlaySkill_01_Chain();
  }
  scene.hits.CalculateTp();

  if (c == 0) {
    for (const float delay : skill_schedule::Chain0Delays()) {
      co_await WaitAnimDelayHit(delay, skill_schedule::kChain0Factor);
    }
    co_await WaitAnimDelayEvent(0.066f, BattleAnimEvent::SkillCheckMobDie);
    co_await WaitAnimDelayEvent(0.4f, BattleAnimEvent::SkillEnd);
    scene.inbox.ClearSkillAnimEvent();
    state.receivedAnimAtkEvent.push_back(BattleAnimEvent::SkillEnd);
  } else {
    float remaining = kChainLongest;
    while (true) {
      const auto& inbox = state.receivedAnimAtkEvent;
      const bool hasHit = std::ranges::find(inbox, BattleAnimEvent::SkillMultiple) != inbox.end();
      const bool hasCheck = std::ranges::find(inbox, BattleAnimEvent::SkillCheckMobDie) != inbox.end();
      // The check ends the loop only when no blow is left in the inbox, so blows that came along
      // with it still land, one a frame. With three blows and a check waiting, three frames strike
      // and the fourth leaves.
      if (!hasHit && hasCheck) break;
      if (!state.currentSkillData) {
        Log::Warning("State_SkillAttackMobChain: the chain's skill has gone");
        state.breakCurrentSkill = false;
        state.isSkillAttackMob = false;
        scene.inbox.ClearSkillAnimEvent();
        co_return;
      }
      // Taken before the mob is tested, so a blow with nobody to hit is used up and can't keep the
      // loop going.
      if (scene.inbox.Take(BattleAnimEvent::SkillMultiple) && state.currentBattleMobData) {
        scene.hits.CalculateMultipleSkillDamage(state.currentComboSkillFactor, state.forceSkillCri);
        SendEvent(EventID::BattleMobHit);
      }
      remaining -= Time::deltaTime();
      // Running out of time still leads to `EndSkill`, so the mob's death is looked at and the
      // buttons are freed.
      if (remaining <= 0) {
        Log::Error("State_SkillAttackMobChain: maxWaitTime");
        break;
      }
      co_await NextFrame();
    }
  }
  co_await EndSkill(c);
}

// The blade can outlast its skill, so it is given the row instead of reading the current one. Its
// damage is worked out once, when it starts to cut, and is used for mobs that come later too; with
// no mob at that moment it is 0.
Routine SkillAttack::State_SkillEffectAttackMob(const SkillData* skillData) {
  BattleState& state = scene.state;
  co_await Seconds(kBladeDelay);
  float remaining = kBladeSeconds;
  const BattleMobData* first = state.currentBattleMobData;
  const int damage = first ? BattleFormula::CalculateSkillDamage(HeroineStrike::Of(scene.heroine()),
                                                                 SkillPower::Of(*skillData), MobGuard::Of(*first))
                           : 0;
  // Blades may overlap: with two cutting, the first to finish brings the count to 1 and leaves the
  // light on for the other.
  ++bladesCutting;
  scene.heroine().EnableSwordLight2(true);
  while (remaining > 0) {
    // Time runs on while there is nothing to hit, so a missing mob costs ticks and doesn't prolong
    // the blade.
    remaining -= kBladeTick;
    BattleMobData* mob = state.currentBattleMobData;
    if (state.canAttackMob && mob && !mob->IsDead()) {
      const int dealt = mob->CalculateDamage(damage);
      scene.hits.ShowBattleDamageEffect(dealt, false, false);
      if (dealt > 0) SendEvent(EventID::BattleMobHit);
      scene.hits.UpdateMobHpBar(true);
      if (mob->IsDead()) scene.TryStartShowMobDie(BattleMobDieType::SkillEffect);
    }
    co_await Seconds(kBladeTick);
  }
  if (--bladesCutting == 0) scene.heroine().EnableSwordLight2(false);
}

// Each case writes all the settings that hang on its skill, zero and false included, so a rune
// that is swapped out loses its effect.
void SkillAttack::OnUpdateSkillRune(const SkillData* row) {
  if (!row) return;
  BattleState& state = scene.state;
  CharacterControllerBase& heroine = scene.heroine();
  const RuneEffectType rune = row->rune_effect_type;
  switch (row->skillid) {
    case 3:
      // The refill loop doesn't end by itself; without the kill, a second update with the same
      // rune would leave two running.
      state.routineStartRevertMp.Kill();
      if (rune == RuneEffectType::max_mp) {
        heroine.SetMaxTp(CharacterControllerBase::DEFAULT_MAX_TP + 10);
        state.routineStartRevertMp = StartRoutine(StartRevertMp(static_cast<int>(row->rune_value)));
      } else {
        heroine.SetMaxTp(CharacterControllerBase::DEFAULT_MAX_TP);
      }
      SendEvent(EventID::UpdateMaxTp, heroine.MaxTp());
      state.subAtkPen = rune == RuneEffectType::sub_atkpen ? row->rune_value : 0;
      state.criSubCooldownTime = rune == RuneEffectType::cri_sub_cooldown_time ? row->rune_value : 0;
      break;
    case 1:
      state.enableSkill01ChainSkill02 = rune == RuneEffectType::skill01_chain_skill02;
      state.criCoolDownSkill4Time = rune == RuneEffectType::cri_cooldown_skill4 ? row->rune_value : 0;
      break;
    case 0:
      state.enableSkill02ChainSkill01 = rune == RuneEffectType::skill02_chain_skill01;
      break;
    default:
      break;
  }
}

// Adds `revertMp` about once a second until it is killed. The count restarts from 0, so whatever a
// frame ran over the second isn't carried on.
Routine SkillAttack::StartRevertMp(int revertMp) {
  float sum = 0;
  while (true) {
    co_await NextFrame();
    sum += Time::deltaTime();
    if (sum >= 1) {
      sum = 0;
      CharacterControllerBase& heroine = scene.heroine();
      // Stops at the maximum: at 98 of 100 TP, a refill of 5 gives 100.
      heroine.SetBattleTP(std::min(heroine.MaxTp(), heroine.battleTP() + revertMp));
      scene.hits.UpdateCharacterTpUI();
    }
  }
}

// Every slot sends one of the two events, so a slot without a row is reported as locked and not
// passed over.
void SkillAttack::SetupSkillButtonData() {
  for (int slot = 0; slot < IlyraCharacterData::MAX_SKILL_SOLT; ++slot) {
    if (const SkillData* row = SlotRow(slot)) {
      SendEvent(EventID::UpdateSkillRune, row);
    } else {
      SendEvent(EventID::SetSkillRuneLock, slot);
    }
  }
}

}  // namespace ilyra
