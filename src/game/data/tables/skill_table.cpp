/*
 * Loads the skill rows and unlocks skills and runes as the current character's level rises. A
 * skill is several rows with the same character and skillid, one of them the base row.
 * UpdateSkillUnlock goes through the skill slots and writes its results into the character's
 * record, which is also what keeps a later call from announcing the same thing again.
 */
#include "game/data/tables/skill_table.h"

#include "engine/core/log.h"
#include "game/data/data_hooks.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra {
namespace {

// What a character has from the start is not announced.
constexpr int kFirstLevel = 1;

// An equippedId of 0 means that the slot is still empty. Filling it through the reference makes
// the next call return early, and a rune row already equipped is never replaced by the base row.
void UnlockSkill(const SkillData* base, int level, int& equippedId) {
  if (!base || level < base->unlocklv || equippedId != 0) return;
  equippedId = base->id;
  Log::Info("UpdateSkillUnlock: unlock new skill, skillData.id={}", base->id);
  if (base->unlocklv != kFirstLevel) DataHooks::instance().announceSkill(*base);
}

// announcedLevel holds the highest unlock level announced so far. With runes at 5 and 10 and a
// character at 12, a start from 0 announces both and ends at 10, so the next call announces none.
// This relies on rows with rising unlock levels: after 10, a row at 10 or below is passed over.
void UnlockRunes(SkillTable::Rows rows, int level, int& announcedLevel) {
  if (std::ssize(rows) > SkillTable::MAX_SKILL_RUNE) rows.resize(SkillTable::MAX_SKILL_RUNE);
  for (const SkillData* rune : rows) {
    if (rune->rune_type == RuneType::none || rune->unlocklv == kFirstLevel) continue;
    if (level < rune->unlocklv || announcedLevel >= rune->unlocklv) continue;
    announcedLevel = rune->unlocklv;
    DataHooks::instance().announceRune(*rune);
  }
}

}  // namespace

void SkillData::Read(const TableRow& row) {
  row.Read(SkillTable::FIELD_ID, id);
  row.Read(SkillTable::FIELD_CHARACTER, character);
  row.Read(SkillTable::FIELD_SKILLID, skillid);
  skillname = row.Localized(SkillTable::FIELD_SKILLNAME);
  skill_des = row.Localized(SkillTable::FIELD_SKILL_DES);
  row.Read(SkillTable::FIELD_SKILL_ICON, skill_icon);
  row.Read(SkillTable::FIELD_ANIM, anim);
  row.Read(SkillTable::FIELD_POWER, power);
  row.Read(SkillTable::FIELD_COST, cost);
  row.Read(SkillTable::FIELD_CD, cd);
  row.Read(SkillTable::FIELD_GCD, gcd);
  row.Read(SkillTable::FIELD_RUNE_TYPE, rune_type);
  row.Read(SkillTable::FIELD_RUNE_VALUE, rune_value);
  rune_name = row.Localized(SkillTable::FIELD_RUNE_NAME);
  row.Read(SkillTable::FIELD_RUNE_EFFECT_TYPE, rune_effect_type);
  rune_des = row.Localized(SkillTable::FIELD_RUNE_DES);
  row.Read(SkillTable::FIELD_UNLOCKLV, unlocklv);
  row.Read(SkillTable::FIELD_SLOT, slot);
  row.Read(SkillTable::FIELD_BUFFICON, bufficon);

  // The battle values start from the loaded columns, so both reads have to come first.
  battleCd = cd;
  battleEffectTime = rune_value;
}

// Works from cd and not from battleCd, so repeated calls don't add up: with a cd of 10, a
// reduction of 0.3 gives 7 each time. A reduction of 1 or more is logged and gives 0, never a
// negative cooldown.
void SkillData::SetPartnerSkillCD(float reduction) const {
  const float share = 1 - reduction;
  if (share <= 0)
    Log::Error("SetPartnerSkillCD: the partners' cooldown reductions add up to more than 1: {}", reduction);
  battleCd = std::max(share, 0.0f) * cd;
}

const SkillData* SkillTable::GetSkillData(int id) const { return Find(id); }

SkillTable::Rows SkillTable::GetSkillDataList(CharacterID character, int skillid) const {
  return Where([&](const SkillData& skill) { return skill.character == character && skill.skillid == skillid; });
}

const SkillData* SkillTable::GetUnlockSkillData(CharacterID character, int skillid) const {
  return First([&](const SkillData& skill) {
    return skill.character == character && skill.skillid == skillid && skill.rune_effect_type == RuneEffectType::none;
  });
}

void SkillTable::UpdateSkillUnlock() const {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  IlyraCharacterData* character = player.GetCurrentCharacterData();
  if (!character) return;
  for (int slot = 0; slot < IlyraCharacterData::MAX_SKILL_SOLT; ++slot) {
    // The slot number doubles as the skillid, and the same index picks the character's entries in
    // both lists.
    UnlockSkill(GetUnlockSkillData(player.CurrentCharacterID, slot), character->Level,
                character->CurrentSkillRuneList[slot]);
    UnlockRunes(GetSkillDataList(player.CurrentCharacterID, slot), character->Level,
                character->CurrentSkillRuneUnlockList[slot]);
  }
}

}  // namespace ilyra
