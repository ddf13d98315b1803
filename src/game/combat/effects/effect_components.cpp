/*
 * Adds the effect component types to the registry that the caller passes in. Each line takes the
 * types of one folder, so the list can be checked against the includes above, where every
 * component header stands for one type. `RegisterCombatComponents` calls this at its end.
 */
#include "game/combat/effects/effect_components.h"

#include "game/combat/effects/battle_damage_effect.h"
#include "game/combat/effects/battle_element_inhabit_effect.h"
#include "game/combat/effects/camera/camera_blur_event_receiver.h"
#include "game/combat/effects/camera/camera_focus_event_receiver.h"
#include "game/combat/effects/camera/camera_motion.h"
#include "game/combat/effects/camera/shake_camera_event_receiver.h"
#include "game/combat/effects/gains/coin_anim_event_receiver.h"
#include "game/combat/effects/gains/log_ui.h"
#include "game/combat/effects/gains/log_ui_item.h"
#include "game/combat/effects/gains/sp_trail_motion.h"
#include "game/combat/effects/motions/auto_destroy_object.h"
#include "game/combat/effects/motions/root_motion_script.h"
#include "game/combat/effects/motions/rotate.h"
#include "game/combat/effects/particles/battle_effect.h"
#include "game/combat/effects/particles/battle_effect_data.h"
#include "game/combat/effects/particles/destroy_particle_system_event_receiver.h"
#include "game/combat/effects/particles/sword_light2.h"
#include "game/combat/effects/scenery/dynamic_background.h"
#include "game/combat/effects/scenery/dynamic_background_2.h"

namespace ilyra {

void RegisterEffectComponents(ComponentRegistry& registry) {
  // `Add` takes several types at once, so a new effect joins the line of its folder and needs its
  // header above.
  registry.Add<BattleDamageEffect, BattleElementInhabitEffect>();
  registry.Add<CameraBlurEventReceiver, CameraFocusEventReceiver, CameraMotion, ShakeCameraEventReceiver>();
  // `LogUI` and `LogUIItem` are both listed, because the log fetches its rows from pooled objects
  // by their own component type.
  registry.Add<CoinAnimEventReceiver, LogUI, LogUIItem, SpTrailMotion>();
  registry.Add<AutoDestroyObject, RootMotionScript, Rotate>();
  registry.Add<BattleEffect, BattleEffectData, DestroyParticleSystemEventReceiver, SwordLight2>();
  registry.Add<DynamicBackground, DynamicBackground_2>();
}

}  // namespace ilyra
