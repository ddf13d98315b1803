#pragma once

#include "engine/core/enum_names.h"

namespace ilyra {

// What a marked frame of a combatant's clip tells the battle: the first argument of `EventID::BattleCharAnimEvent` and
// `EventID::BattleMobAnimEvent`. `SkillMultiple` and `PartnerAtkMultiple` are followed by their damage factor.
ILYRA_ENUM(BattleAnimEvent, NONE, Atk_0, Atk_1, Atk_2, AtkEnd, Atk_tap, SkillMultiple, SkillCheckMobDie, Skill_0,
           Skill_1, Skill_2, Skill_3, Skill_4, SkillEnd, SkillEndGotoNextLevel, MobDie, MobShow, FairyMoveIn,
           FairyMoveOut, FairyFadeout, FairySkill, FairyRecoverHp, PartnerAtkMultiple, PartnerAtkEnd, MobStartDie);

}  // namespace ilyra
