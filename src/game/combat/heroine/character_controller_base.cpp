/*
 * Keeps the heroine's battle values: it derives attack, element, critical and HP figures from the
 * character, weapon and partner tables, takes damage, and runs regeneration and timed buffs.
 * LoadTables must finish first; until then UpdateCharacterData returns early and characterData
 * stays null, which other methods test. Bus events trigger the recalculations later. Skills leave
 * flags or buffs that the next hit or the next clip uses up.
 */
#include "game/combat/heroine/character_controller_base.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

constexpr float kHpRegenerationInterval = 5;
constexpr float kTpRegenerationInterval = 1;
constexpr int kFairyBuffSeconds = 10;
// Counted from the first hit that the defense softens, not from the skill.
constexpr float kDefenseSeconds = 2;

IlyraCharacterData& CurrentCharacter() { return *IlyraPlayerData::instance().GetCurrentCharacterData(); }

std::vector<EquippedWeapon> EquippedWeapons() {
  std::vector<EquippedWeapon> weapons;
  for (const IlyraEquipData& owned : CurrentCharacter().GetEquipDataList()) {
    EquippedWeapon& weapon = weapons.emplace_back();
    // A blank slot stays in the list as an empty weapon, so that indices still match the equipment
    // slots.
    if (owned.IsBlank()) continue;
    weapon = {FindRow<WeaponTable>(owned.id), FindRow<WeaponStatTable>(owned.level)};
    if (!weapon.data || !weapon.stat) Log::Error("No row for weapon {} at level {}", owned.id, owned.level);
  }
  return weapons;
}

}  // namespace

ILYRA_DECLARE(CharacterControllerBase) {
  FIELD(animator);
  FIELD(swordLight2);
}

ILYRA_DECLARE(IlyraController) {}

void CharacterControllerBase::OnEnable() {
  events.Add(EventID::CharacterLevelup, this, &Self::OnCharacterLevelup);
  events.Add(EventID::UpdateCharacterData, this, &Self::OnUpdateCharacterData);
  events.Add(EventID::UpdatePartnerSkillBuff, this, &Self::OnUpdatePartnerSkillBuff);
  hpRegeneration = StartRoutine(RegenerateHp());
  tpRegeneration = StartRoutine(RegenerateTp());
}

void CharacterControllerBase::OnDisable() {
  events.Clear();
  // The regeneration loops have no end of their own and stop only by being killed.
  for (RoutineHandle* routine : {&hpRegeneration, &tpRegeneration, &fairyTpRegeneration, &defenseRemoval}) {
    routine->Kill();
  }
}

Routine CharacterControllerBase::LoadTables() {
  TableManager& tables = TableManager::instance();
  co_await tables.EnsureLoaded<CharacterTable>();
  co_await tables.EnsureLoaded<WeaponTable>();
  co_await tables.EnsureLoaded<WeaponStatTable>();
  co_await tables.EnsureLoaded<PartnerTable>();
  co_await tables.EnsureLoaded<SkillTable>();
  // Set after the last table, because the update below reads them and refuses to run without this
  // flag.
  hasTables = true;
  UpdateCharacterData();
}

void CharacterControllerBase::UpdateCharacterData() {
  if (!hasTables) return;
  const CharacterData* row = FindRow<CharacterTable>(CurrentCharacter().Level);
  if (!row) return Log::Error("UpdateCharacterData: no row for level {}", CurrentCharacter().Level);
  characterData = row;

  const auto weapons = EquippedWeapons();
  // The order matters: the element must be known before partner buffs are added, since they are
  // matched against it, and the weapons' total must be ready before UpdateAtk adds it.
  UpdateWeaponTotalAtk(weapons);
  UpdateWeaponElementBuff(weapons);
  UpdateWeaponSkillBuff(weapons);
  UpdatePartnerSkillBuff();
  UpdateAtk();
  UpdateCri();
}

void CharacterControllerBase::OnUpdatePartnerSkillBuff() {
  if (!characterData) return;
  UpdateWeaponElementBuff(EquippedWeapons());
  UpdatePartnerSkillBuff();
  UpdateCri();
  // The new buffs can change the maximum, and RevertHP is where it is recomputed; the heroine is
  // also healed to it.
  RevertHP(kFullHeal);
}

void CharacterControllerBase::UpdateWeaponElementBuff(std::span<const EquippedWeapon> weapons) {
  const auto buff = WeaponElementBuff::Of(weapons);
  element = buff.element;
  battleWeaponElementBuff = buff.damageFactor;
  battleWeaponElementDoubleAtkBuff = buff.doubleAtkChance;
}

// Every owned partner counts, whichever is on the field.
void CharacterControllerBase::UpdatePartnerSkillBuff() {
  // Starts from nothing, or every update would add the same partners again.
  partnerBuff = {};
  for (const IlyraPartnerData& owned : IlyraPlayerData::instance().ListPartnerData) {
    const PartnerData* partner = FindRow<PartnerTable>(owned.id);
    if (!partner) {
      Log::Error("UpdatePartnerSkillBuff: no row for partner {}", owned.id);
      continue;
    }
    // A partner of rank 3 whose skills need ranks 2 and 5 contributes just the first.
    if (owned.rank >= partner->skill1getrank) UpdateSkillValue(partner->skill1type, partner->skill1value);
    if (owned.rank >= partner->skill2getrank) UpdateSkillValue(partner->skill2type, partner->skill2value);
  }
  battlePartnerElementBuff = partnerBuff.damageFactor;
  UpdatePartnerSkillCD();
}

void CharacterControllerBase::UpdateSkillValue(PartnerSkillType type, float value) {
  // The BP maximum is held by the player's data, which has to recompute it itself.
  if (type == PartnerSkillType::PartnerBP) IlyraPlayerData::instance().UpdateBpMax();
  partnerBuff.Add(type, value, element);
}

void CharacterControllerBase::UpdatePartnerSkillCD() const {
  const auto& equipped = CurrentCharacter().CurrentSkillRuneList;
  for (size_t slot = 0; slot < equipped.size(); ++slot) {
    // Rune id 0 marks an empty slot. The slot index also selects the matching cooldown value, so
    // both lists must keep the same order.
    const SkillData* skill = equipped[slot] == 0 ? nullptr : FindRow<SkillTable>(equipped[slot]);
    if (skill) skill->SetPartnerSkillCD(partnerBuff.currentPartnerSkillCD[slot]);
  }
}

// Saturates, so that huge weapon totals can't wrap into a negative attack.
void CharacterControllerBase::UpdateAtk() { battleAtk = SaturatingAdd(characterData->atk, currentWeaponTotalAtk); }

void CharacterControllerBase::SetMaxTp(int maxTp) {
  _maxTp = maxTp;
  // Sets the current TP again, so that it passes through SetBattleTP under the new maximum.
  SetBattleTP(_battleTP);
}

void CharacterControllerBase::RevertHP(int value) {
  if (!characterData) return;
  // The maximum is refreshed before it caps the heal: 90 HP plus 20 under a maximum of 100 gives
  // 100.
  battleHPMax = MaxHp(characterData->hp, weaponBuff, partnerBuff);
  battleHP = value == kFullHeal ? battleHPMax : std::min(SaturatingAdd(battleHP, value), battleHPMax);
  SendEvent(EventID::UpdateHpSlider, battleHP, battleHPMax);
}

// Applies the dodge first, then the skill's defense, then the fairy's, and returns what was taken.
// With a rune value of 0.5 and a fairy factor of 0.5, 100 damage becomes 50 and then 25.
int CharacterControllerBase::CalculateDamage(int damage) {
  // One dodge absorbs one hit completely and leaves the defense buffs and their timer untouched.
  if (std::exchange(isDodgeAddDamage, false)) return 0;
  if (!characterBuffList.empty()) {
    // Only the oldest buff softens the hit; further ones in the list don't stack.
    damage = Saturate<int>(static_cast<float>(damage) * (1 - characterBuffList.front()->rune_value));
    if (!defenseRemoval.IsRunning()) defenseRemoval = StartRoutine(RemoveDefenseBuffs());
  }
  const int taken = Saturate<int>(static_cast<float>(damage) * fairyDefPercent);
  // Subtracts in 64 bits to avoid overflow. The result may fall below zero.
  battleHP = Saturate<int>(int64_t{battleHP} - taken);
  return taken;
}

void CharacterControllerBase::AddSkillData(const SkillData& data) {
  switch (data.rune_effect_type) {
    case RuneEffectType::defense:
      // The list keeps a pointer, so the row has to outlive the buff.
      characterBuffList.push_back(&data);
      break;
    case RuneEffectType::dodge_add_damage:
      // Here the rune value is a length in seconds, whereas for defense it is a fraction of the
      // damage.
      StartRoutine(HoldDodgeWindow(data.rune_value));
      break;
    case RuneEffectType::add_damage_add_cooldown:
      skill0Effect = true;
      break;
    default:
      break;
  }
}

void CharacterControllerBase::PlaySkill_01() {
  // The stronger request is used up by one play; the next one gets the ordinary clip again.
  animator->Restart(std::exchange(skill0Effect, false) ? heroine_clips::HASH_SKILL01_1 : heroine_clips::HASH_SKILL01);
}

void CharacterControllerBase::PlaySkill_03() { Log::Error("fairy skill"); }

void CharacterControllerBase::PlaySkill_01_Shadow() {
  // The shadow must not cut off a chain clip that is already playing.
  if (!animator->IsPlaying(heroine_clips::HASH_SKILL02_CHAIN)) animator->Restart(heroine_clips::HASH_SKILL01_SHADOW);
}

void CharacterControllerBase::PlayHurt() {
  if (IsAnimatorIdleState()) animator->Restart(heroine_clips::HASH_HURT);
}

void CharacterControllerBase::EnableSwordLight2(bool enable) { swordLight2->SetActive(enable); }

void CharacterControllerBase::GainTp(int amount) {
  SetBattleTP(SaturatingAdd(_battleTP, amount));
  // Sent after the setter has run, so the menu shows the stored value, not the raw sum.
  SendEvent(EventID::MenuUiUpdateTp, _battleTP);
}

Routine CharacterControllerBase::RegenerateHp() {
  while (true) {
    co_await Seconds(kHpRegenerationInterval);
    // Without this test a heroine at zero HP or below would be revived by regeneration.
    if (battleHP > 0) RevertHP(RegeneratedHp(battleHPMax, partnerBuff));
  }
}

Routine CharacterControllerBase::RegenerateTp() {
  while (true) {
    co_await Seconds(kTpRegenerationInterval);
    if (const int amount = IlyraPlayerData::instance().characterAutoRevertTp; amount > 0) GainTp(amount);
  }
}

// Pays after each full second: a count of 3 gives 30 TP in ten seconds, before any limit.
Routine CharacterControllerBase::RegenerateFairyTp(int tpCount) {
  for (int second = 0; second < kFairyBuffSeconds; ++second) {
    co_await Seconds(1);
    GainTp(tpCount);
  }
}

Routine CharacterControllerBase::HoldFairyDef(float defPercent) {
  // Stored as the share that still gets through, so a defense of 0.25 becomes a factor of 0.75.
  fairyDefPercent = 1 - defPercent;
  co_await Seconds(kFairyBuffSeconds);
  fairyDefPercent = 1;
}

Routine CharacterControllerBase::HoldFairyCri(int cri) {
  fairyCri = cri;
  // The critical values are derived, so they are recomputed both when the bonus starts and when it
  // ends.
  UpdateCri();
  co_await Seconds(kFairyBuffSeconds);
  fairyCri = 0;
  UpdateCri();
}

Routine CharacterControllerBase::HoldDodgeWindow(float seconds) {
  isDodgeAddDamage = true;
  SendEvent(EventID::CharacterDodgeAtk, true);
  co_await Seconds(seconds);
  // Closes the window if no hit has used it; after a hit the flag is already false.
  isDodgeAddDamage = false;
  SendEvent(EventID::CharacterDodgeAtk, false);
}

Routine CharacterControllerBase::RemoveDefenseBuffs() {
  co_await Seconds(kDefenseSeconds);
  // Clears the whole list, including buffs added while the two seconds ran.
  characterBuffList.clear();
}

}  // namespace ilyra
