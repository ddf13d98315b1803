/*
 * Turns the calls of animation clips into sounds and bus events. Shakes, new particles and changes
 * of speed are dropped while `AreEffectsMuted` holds, but sounds and particle stops go through
 * regardless.
 */
#include "game/combat/clip_event_relay.h"

#include "engine/scene/declare.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(ClipEventRelay) {
  HANDLER(OnAnimPlaySound);
  HANDLER(OnAnimShakeCamera);
  HANDLER(OnAnimPlayParticle);
  HANDLER(OnAnimInstantiateParticle);
  HANDLER(OnAnimStopParticle);
  HANDLER(OnAnimChangeTimeScale);
}

void ClipEventRelay::OnAnimPlaySound(const std::string& soundName) { PlaySound(soundName); }

void ClipEventRelay::OnAnimShakeCamera(ShakeCameraParam strength) {
  if (!AreEffectsMuted()) SendEvent(EventID::BattleShakeCameraEvent, strength);
}

void ClipEventRelay::OnAnimPlayParticle(const std::string& particleName) {
  if (!AreEffectsMuted()) SendEvent(EventID::InstantiateParticle, particleName);
}

void ClipEventRelay::OnAnimStopParticle(const std::string& particleName) {
  // Skips the mute check, so that a particle spawned before the muting can still be stopped.
  SendEvent(EventID::StopParticle, particleName);
}

void ClipEventRelay::OnAnimChangeTimeScale(const std::string& eventData) {
  // The string goes out unparsed, so its format is a matter between the clip and the event's
  // receiver.
  if (!AreEffectsMuted()) SendEvent(EventID::ChangeTimeScale, eventData);
}

}  // namespace ilyra
