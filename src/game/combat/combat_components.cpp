/*
 * Adds the combat component types to the registry that the caller passes in. Each type is named by
 * hand, in the order of the headers above, and the effects come last through a list of their own.
 * A base class and the classes derived from it are separate entries, because each is a component
 * type in its own right.
 */
#include "game/combat/combat_components.h"

#include "game/combat/allies/fairy_anim_controller.h"
#include "game/combat/allies/partner_anim_controller.h"
#include "game/combat/bosses/barrier_mesh_anim.h"
#include "game/combat/bosses/battle_boss_02.h"
#include "game/combat/bosses/battle_boss_base.h"
#include "game/combat/bosses/battle_boss_counter01.h"
#include "game/combat/bosses/battle_boss_shield01.h"
#include "game/combat/bosses/battle_boss_smash01.h"
#include "game/combat/bosses/battle_boss_vireen01.h"
#include "game/combat/bosses/boss_skill_effect_ui.h"
#include "game/combat/bosses/break_shield_ui.h"
#include "game/combat/bosses/timed_bosses.h"
#include "game/combat/clip_event_relay.h"
#include "game/combat/effects/effect_components.h"
#include "game/combat/fps_counter.h"
#include "game/combat/heroine/character_controller_base.h"
#include "game/combat/heroine/ilyra_anim_event_receiver.h"
#include "game/combat/heroine/player_pos_for_editor.h"
#include "game/combat/hud/battle_boss_hp_slider.h"
#include "game/combat/hud/battle_hp_slider.h"
#include "game/combat/hud/battle_mob_hp_slider.h"
#include "game/combat/hud/battle_skill_button.h"
#include "game/combat/hud/battle_tp_slider.h"
#include "game/combat/hud/btn_partner_skill.h"
#include "game/combat/hud/event_touch_ui.h"
#include "game/combat/hud/gesture_input.h"
#include "game/combat/hud/gesture_trail.h"
#include "game/combat/mobs/battle_boss_01.h"
#include "game/combat/mobs/battle_boss_04.h"
#include "game/combat/mobs/battle_boss_05.h"
#include "game/combat/mobs/battle_mob_data.h"

namespace ilyra {

void RegisterCombatComponents(ComponentRegistry& registry) {
  // Nothing here discovers types by itself: a new combat component needs both its header above and
  // a line in this list.
  registry.Add<FairyAnimController>();
  registry.Add<PartnerAnimController>();
  registry.Add<BarrierMeshAnim>();
  registry.Add<BattleBoss_02>();
  // An entry for the base doesn't cover the bosses built on it, so `BattleBoss_Vireen01`, for one,
  // has its own line below.
  registry.Add<BattleBossBase>();
  registry.Add<BattleBoss_Counter01>();
  registry.Add<BattleBoss_Shield01>();
  registry.Add<BattleBoss_Smash01>();
  registry.Add<BattleBoss_Vireen01>();
  registry.Add<BossSkillEffectUI>();
  registry.Add<BreakShieldUI>();
  // This type and the next three share the header `timed_bosses.h`, so the list is longer than the
  // includes suggest.
  registry.Add<BattleBoss_Slime01>();
  registry.Add<BattleBoss_03>();
  // Derives from `BattleBoss_03` and differs only in its attack count, yet it is still a type of
  // its own and needs its own entry.
  registry.Add<BattleBoss_Fairy01>();
  registry.Add<BattleBoss_Fairy02>();
  registry.Add<ClipEventRelay>();
  registry.Add<FPSCounter>();
  registry.Add<CharacterControllerBase>();
  registry.Add<IlyraController>();
  registry.Add<IlyraAnimEventReceiver>();
  registry.Add<PlayerPosForEditor>();
  registry.Add<BattleBossHpSlider>();
  registry.Add<BattleHpSlider>();
  registry.Add<BattleMobHpSlider>();
  registry.Add<BattleSkillButton>();
  registry.Add<BattleTpSlider>();
  registry.Add<BtnPartnerSkill>();
  registry.Add<EventTouchUI>();
  registry.Add<GestureInput>();
  registry.Add<GestureTrail>();
  registry.Add<BattleBoss_01>();
  registry.Add<BattleBoss_04>();
  registry.Add<BattleBoss_05>();
  registry.Add<BattleMobData>();
  // A new effect component belongs in that function's list and not in this one; named in both, it
  // would be added twice.
  RegisterEffectComponents(registry);
}

}  // namespace ilyra
