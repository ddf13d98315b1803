/*
 * Works out what a blow does to the mob and reports it. A hit reads the current mob from the
 * battle's state, in most cases takes a number from `BattleFormula`, and hands it to the mob,
 * whose answer is the damage that was dealt. The mob, skill and partner in the state may be null,
 * so they are tested before use. Gauges, camera shake and button timers are reached by events, so
 * nothing here holds on to the UI.
 */
#include "game/battle/attack/battle_hits.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/battle/battle_scene.h"
#include "game/battle/formula/battle_formula.h"
#include "game/combat/effects/battle_damage_effect.h"
#include "game/combat/effects/battle_element_inhabit_effect.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/shake_camera_param.h"
#include "game/framework/resources/object_pool_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

float BattleHits::DrawSpread() const {
  const Vec2 range = IlyraDefineAsset::instance().damageRandomRange;
  return Random::Range(range.x, range.y);
}

bool BattleHits::IsCri() const { return BattleFormula::IsCri(Random::Range(0, 100), scene.heroine().battleCri); }

// Rolls the critical hit before it looks at the mob, so a call without one still earns TP and can
// still shake the camera; only the damage, the number and the gauge need a mob. Returns what the
// mob reports as dealt, or 0 without one.
int BattleHits::CalculateAtkDamage() {
  CharacterControllerBase& heroine = scene.heroine();
  BattleMobData* mob = scene.state.currentBattleMobData;
  const bool isCri = IsCri();
  const int damage =
      mob ? BattleFormula::CalculateAtkDamage(HeroineStrike::Of(heroine), MobGuard::Of(*mob), isCri, DrawSpread(),
                                              IlyraPlayerData::instance().fairySkillCriMultiplier)
          : 0;
  const IlyraDefineAsset& tuning = IlyraDefineAsset::instance();
  if (isCri) {
    // A critical tap earns `battleCriTp` in place of `battleAtkTp`, not on top of it.
    heroine.SetBattleTP(heroine.battleTP() + tuning.battleCriTp);
    SendEvent(EventID::BattleShakeCameraEvent, ShakeCameraParam::Low);
    // Above 0 only while the matching rune is set; `SkillAttack::OnUpdateSkillRune` puts it back
    // to 0 when the rune changes.
    if (scene.state.criSubCooldownTime > 0)
      SendEvent(EventID::MenuUiCriSubCooldownTime, scene.state.criSubCooldownTime);
    PlaySound(BattleScene::SOUNDFX_SWORD_CRI);
  } else {
    heroine.SetBattleTP(heroine.battleTP() + tuning.battleAtkTp);
  }
  if (!mob) return 0;
  const int dealt = mob->CalculateDamage(damage);
  ShowBattleDamageEffect(dealt, isCri, false);
  UpdateMobHpBar(true);
  return dealt;
}

void BattleHits::CalculateMultipleSkillDamage(float factor, bool forceCri, const SkillData* skill) {
  BattleMobData* mob = scene.state.currentBattleMobData;
  // The caller's `skill` wins over the current one, which is null once a skill has ended.
  if (!skill) skill = scene.state.currentSkillData;
  if (!mob || !skill) return;
  // With `forceCri` no roll is made, since `||` stops at the first true.
  const bool isCri = forceCri || IsCri();
  const int damage = BattleFormula::CalculateSkillDamage(HeroineStrike::Of(scene.heroine()), SkillPower::Of(*skill),
                                                         MobGuard::Of(*mob), isCri, DrawSpread());
  if (isCri) {
    SendEvent(EventID::BattleShakeCameraEvent, ShakeCameraParam::Medium);
    PlaySound(BattleScene::SOUNDFX_SWORD_CRI);
    if (skill->rune_effect_type == RuneEffectType::cri_cooldown_skill4 && scene.state.criCoolDownSkill4Time > 0) {
      SendEvent(EventID::MenuUiCriCooldownSkilll4Time, scene.state.criCoolDownSkill4Time);
    }
  }
  // The factor is applied after the formula has counted the mob's guard: with a damage of 200 and
  // a factor of 0.5 the mob is handed 100.
  const int dealt = mob->CalculateDamage(Saturate<int>(static_cast<float>(damage) * factor));
  ShowBattleDamageEffect(dealt, isCri, false);
  UpdateMobHpBar(true);
}

// Deals the current skill's whole damage as a single blow, with its own roll and no factor.
void BattleHits::CalculateSkillDamage() {
  BattleMobData* mob = scene.state.currentBattleMobData;
  const SkillData* skill = scene.state.currentSkillData;
  if (!mob || !skill) return;
  const bool isCri = IsCri();
  const int damage = BattleFormula::CalculateSkillDamage(HeroineStrike::Of(scene.heroine()), SkillPower::Of(*skill),
                                                         MobGuard::Of(*mob), isCri, DrawSpread());
  if (isCri) SendEvent(EventID::BattleShakeCameraEvent, ShakeCameraParam::Medium);
  const int dealt = mob->CalculateDamage(damage);
  ShowBattleDamageEffect(dealt, isCri, false);
  UpdateMobHpBar(true);
}

int BattleHits::CalculatePartnerAtkDamage(float factor) {
  BattleMobData* mob = scene.state.currentBattleMobData;
  const PartnerData* partner = scene.state.currentPartnerData;
  // The partner deals nothing once the heroine has fallen. The 0 also keeps `CompanionAttacks`
  // from sending a hit event.
  if (scene.heroine().battleHP <= 0 || !mob || !partner) return 0;
  const float damage = BattleFormula::CalculatePartnerDamage(scene.state.currentParnerTotalAtk, partner->element,
                                                             mob->element, partner->atkmod, DrawSpread());
  const int dealt = mob->CalculateDamage(Saturate<int>(damage * factor));
  ShowBattleDamageEffect(dealt, false, true);
  UpdateMobHpBar(true);
  return dealt;
}

int BattleHits::CalculateFairyAtkDamage(float factor) {
  CharacterControllerBase& heroine = scene.heroine();
  BattleMobData* mob = scene.state.currentBattleMobData;
  if (heroine.battleHP <= 0 || !mob) return 0;
  // Here the factor scales the heroine's attack before the formula, not the damage after it: an
  // attack of 300 with a factor of 1.5 goes in as 450.
  const int damage = BattleFormula::CalculateFairyAtkDamage(static_cast<float>(heroine.battleAtk) * factor,
                                                            IlyraDefineAsset::instance().fairyAtkMultiplier);
  const int dealt = mob->CalculateDamage(damage);
  // No critical roll is made for the fairy; her number is shown as a critical one every time.
  ShowBattleDamageEffect(dealt, true, false);
  UpdateMobHpBar(true);
  return dealt;
}

void BattleHits::CalculateTp() {
  if (!scene.state.currentSkillData) return;
  // The cost isn't compared with the TP here; `SkillAttack` has done that in `CanUseSkill` before
  // it starts a skill.
  scene.heroine().SetBattleTP(scene.heroine().battleTP() - scene.state.currentSkillData->cost);
  UpdateCharacterTpUI();
}

void BattleHits::RepeatHit(int damage) {
  BattleMobData* mob = scene.state.currentBattleMobData;
  if (!mob) return;
  mob->CalculateDamage(damage);
  ShowBattleDamageEffect(damage, false, false);
  UpdateMobHpBar(true);
}

void BattleHits::ShowBattleDamageEffect(int damage, bool isCri, bool isPartner) {
  BattleMobData* mob = scene.state.currentBattleMobData;
  // Both prefabs are needed: with either missing, neither the number nor the mark is taken from
  // the pool.
  if (!mob || !scene.battleDamageEffect || !scene.battleElementInhabitEffect) return;
  const PartnerData* partner = scene.state.currentPartnerData;
  // Only a partner's hit takes the partner's element; the fairy's blows count as the heroine's.
  const IlyraElement element = isPartner && partner ? partner->element : scene.heroine().element;
  ObjectPoolManager& pools = ObjectPoolManager::instance();
  ObjectPoolData& number = pools.EnableObject(BattleScene::KEY_BATLE_DAMAGE_TEXT, *scene.battleDamageEffect);
  ObjectPoolData& mark =
      pools.EnableObject(BattleScene::KEY_BATLE_ELEMENT_INHABIT_EFFECT, *scene.battleElementInhabitEffect);
  if (auto* effect = number.object().GetComponent<BattleDamageEffect>()) effect->Setup(number, damage, isCri, element);
  if (auto* effect = mark.object().GetComponent<BattleElementInhabitEffect>()) {
    effect->Setup(mark, element, mob->element);
  }
}

// Asking for the bar with no mob on the field switches it off, so callers needn't test for one.
void BattleHits::UpdateMobHpBar(bool enableUI) {
  if (enableUI && scene.state.currentBattleMobData) {
    SendEvent(EventID::UpdateMobHpSlider, true, scene.state.currentBattleMobData.get());
  } else {
    SendEvent(EventID::UpdateMobHpSlider, false);
  }
}

void BattleHits::UpdateCharacterTpUI() { SendEvent(EventID::MenuUiUpdateTp, scene.heroine().battleTP()); }

void BattleHits::UpdateCharacterHpBar(bool /*forceDisable*/) {
  SendEvent(EventID::UpdateHpSlider, scene.heroine().battleHP, scene.heroine().battleHPMax);
}

void BattleHits::UpdateCharacterData() {
  Log::Info("UpdateCharacterData");
  if (scene.state.skillTable) scene.state.skillTable->UpdateSkillUnlock();
}

}  // namespace ilyra
