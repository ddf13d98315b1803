// The states of the heroine's animator.
#pragma once

#include "engine/animation/animator.h"
#include "game/data/ilyra_element.h"

namespace ilyra {
namespace heroine_clips {

// These hashes are worked out at compile time from the exact state names. A misspelt name still
// compiles and just gives a different number, so a renamed state has to be changed here too.
inline constexpr int HASH_IDLE = StateHash("anim_idle");
inline constexpr int HASH_RUN = StateHash("anim_run");
inline constexpr int HASH_HURT = StateHash("anim_hurt");
inline constexpr int HASH_DIE = StateHash("anim_die");
// The tap combo does not use these fixed names: its clips vary by element, so `TapAtk` puts their
// names together at run time.
inline constexpr int HASH_ATK_1 = StateHash("anim_atk_1");
inline constexpr int HASH_ATK_3 = StateHash("anim_atk_3");
inline constexpr int HASH_SKILL01 = StateHash("anim_skill01");
inline constexpr int HASH_SKILL01_1 = StateHash("anim_ilyra_skill01_1");
inline constexpr int HASH_SKILL02 = StateHash("anim_skill02");
inline constexpr int HASH_SKILL03 = StateHash("anim_skill03");
inline constexpr int HASH_SKILL04 = StateHash("anim_skill04");
inline constexpr int HASH_SKILL01_CHAIN = StateHash("anim_ilyra_skill01_chain");
inline constexpr int HASH_SKILL01_SHADOW = StateHash("anim_ilyra_skill01_shadow");
inline constexpr int HASH_SKILL02_CHAIN = StateHash("anim_ilyra_skill02_chain");

// The clip of step 1, 2 or 3 of the tap combo.
int TapAtk(IlyraElement element, int step);

}  // namespace heroine_clips

}  // namespace ilyra
