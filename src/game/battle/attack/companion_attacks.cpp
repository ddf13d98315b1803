/*
 * Runs the blows of the fairy and the partner against the current mob. A tap starts the fairy's
 * attack, and `isFairyAttackMob` holds off another until her blow arrives. The partner strikes
 * from a timer loop that starts once its model is placed, and its hits come through the inbox.
 * Both deal damage through `scene.hits` and hand a dead mob to `TryStartShowMobDie`. A change of
 * partner ends the loop first and then swaps the data and the model.
 */
#include "game/battle/attack/companion_attacks.h"

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "game/battle/battle_scene.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {

void CompanionAttacks::OnClickFairy() {
  BattleState& state = scene.state;
  if (!state.canAttackMob || state.isPause || state.isTapAttackMob || state.isSkillAttackMob ||
      state.isFairyAttackMob || !scene.fairyAnimController) {
    return;
  }
  // The flag takes the answer of `Attack`, so an attack that is refused leaves her free to be
  // tapped again.
  state.isFairyAttackMob = scene.fairyAnimController->Attack();
}

void CompanionAttacks::OnBattleFairyAttack(float factor, bool dropSp) {
  BattleState& state = scene.state;
  BattleMobData* mob = state.currentBattleMobData;
  // A blow that finds no mob, or a mob still coming, lands nowhere; the fairy may be tapped again all the same.
  if (!mob || state.isShowNextPhaseMob) {
    state.isFairyAttackMob = false;
    return;
  }
  if (scene.hits.CalculateFairyAtkDamage(factor) > 0) SendEvent(EventID::BattleMobHit);
  if (dropSp) scene.rewards.DropOutSp(true);
  state.isFairyAttackMob = false;
  if (mob->IsDead()) scene.TryStartShowMobDie(BattleMobDieType::FairyKill);
}

void CompanionAttacks::OnBattleFairyRecoverHp() {
  CharacterControllerBase& heroine = scene.heroine();
  if (heroine.battleHP <= 0) {
    Log::Info("OnBattleFairyRecoverHp: character is dead");
    return;
  }
  const SkillData* row = scene.skills.SlotRow(2);
  const float power = row ? row->power : 0;
  // The row's power is a share of the full HP: 0.2 with a maximum of 500 asks for 100. An empty
  // slot asks for 0.
  heroine.RevertHP(Saturate<int>(static_cast<float>(heroine.battleHPMax) * power));
}

void CompanionAttacks::OnUpdatePartnerTotalAtk() {
  scene.state.currentParnerTotalAtk = IlyraPlayerData::instance().GetParnerTotalAtk();
}

void CompanionAttacks::OnSetCurrentPartner() {
  BattleState& state = scene.state;
  // Stopped before the old model is let go, since the loop calls into that model after its waits.
  state.routineStatePartnerAttackMob.Kill();
  state.routineStatePartnerAttackMob = {};
  if (PartnerAnimController* partner = state.currentPartnerAnimController) partner->Moveout(false);
  state.currentPartnerAnimController = nullptr;
  const IlyraPlayerData& record = IlyraPlayerData::instance();
  // An ID of 0 means that no partner is chosen.
  if (record.CurrentPartnerID == 0) {
    state.currentPartnerData = nullptr;
    return;
  }
  const IlyraPartnerData* owned = nullptr;
  for (const IlyraPartnerData& partner : record.ListPartnerData) {
    if (partner.id == record.CurrentPartnerID) owned = &partner;
  }
  const PartnerData* row = owned && state.partnerTable ? state.partnerTable->Find(owned->id) : nullptr;
  if (!row) {
    Log::Warning("OnSetCurrentPartner: partner {} is not owned or has no row", record.CurrentPartnerID);
    return;
  }
  state.currentPartnerData = row;
  row->battleRank = owned->rank;
  // Set before the routine starts and cleared on each of its ways out, so `IsPlacingPartner`
  // covers the whole load.
  isPlacingPartner = true;
  StartRoutine(PlacePartner(row->cardid));
}

Routine CompanionAttacks::PlacePartner(int cardId) {
  BattleState& state = scene.state;
  const PartnerData* row = state.partnerTable ? state.partnerTable->Find(cardId) : nullptr;
  if (!row) {
    isPlacingPartner = false;
    co_return;
  }
  const Ref<PartnerAnimController> partner =
      co_await ResourceManager::instance().StartLoadObject<PartnerAnimController>("BattlePartner/" + row->model);
  isPlacingPartner = false;
  if (!partner || !scene.partnerOffset) {
    Log::Warning("OnSetCurrentPartner: BattlePartner/{} did not load; the battle goes on without it", row->model);
    // A model that loaded but has no parent to stand under is destroyed here, as nothing else
    // keeps track of it.
    if (partner) partner->object().Destroy();
    co_return;
  }
  scene.partnerOffset->SetLocalPosition(state.tmpPartnerOffsetPos);
  partner->object().SetParent(scene.partnerOffset);
  state.currentPartnerAnimController = partner;
  // The test keeps a second placement from starting a second loop.
  if (!state.routineStatePartnerAttackMob.IsRunning()) {
    state.routineStatePartnerAttackMob = StartRoutine(State_PartnerBuffAttackMob());
  }
}

Routine CompanionAttacks::State_PartnerBuffAttackMob() {
  BattleState& state = scene.state;
  while (true) {
    if (!state.currentPartnerData) {
      co_await NextFrame();
      continue;
    }
    // Read anew each round, so a changed rune counts from the next wait on: 3 s with a `subAtkPen`
    // of 0.5 makes 2.5 s.
    co_await Seconds(state.currentPartnerData->atkpen - state.subAtkPen);
    const BattleMobData* mob = state.currentBattleMobData;
    // Much can change during the wait, so everything is tested after it. A blow that can't be
    // struck is dropped, and a full wait follows.
    if (!state.currentPartnerData || !mob || mob->IsDead() || !state.currentPartnerAnimController ||
        state.isShowNextPhaseMob || scene.heroine().battleHP <= 0 || state.isPause) {
      continue;
    }
    co_await PartnerAttack();
  }
}

Routine CompanionAttacks::PartnerAttack() {
  BattleState& state = scene.state;
  // Events left over from an earlier attack would otherwise count as this one's.
  std::erase_if(state.receivedAnimAtkEvent, [](BattleAnimEvent event) {
    return event == BattleAnimEvent::PartnerAtkMultiple || event == BattleAnimEvent::PartnerAtkEnd;
  });
  state.currentPartnerAnimController->Attack();
  while (true) {
    if (scene.inbox.Take(BattleAnimEvent::PartnerAtkMultiple)) {
      const BattleMobData* mob = state.currentBattleMobData;
      if (mob && !mob->IsDead() && scene.hits.CalculatePartnerAtkDamage(state.currentPartnerComboSkillFactor) > 0) {
        SendEvent(EventID::BattleMobHit);
      }
    }
    // Tested after the hit, so a blow and the end that arrive in the same frame both count. A
    // mob's death or a phase change stops the wait without the clip's end.
    if (scene.inbox.Take(BattleAnimEvent::PartnerAtkEnd) || state.isShowMobDie || state.isShowNextPhaseMob) break;
    co_await NextFrame();
  }
  // Back to 1, so a later event that brings no factor strikes at plain strength.
  state.currentPartnerComboSkillFactor = 1;
  const BattleMobData* mob = state.currentBattleMobData;
  if (mob && mob->IsDead()) {
    // One kill should start one death: a running skill finds the dead mob itself in `EndSkill`.
    if (state.isShowMobDie || state.isSkillAttackMob) {
      Log::Info("State_PartnerBuffAttackMob: the kill is left to what runs");
    } else {
      scene.TryStartShowMobDie(BattleMobDieType::PartnerKill);
    }
  }
}

}  // namespace ilyra
