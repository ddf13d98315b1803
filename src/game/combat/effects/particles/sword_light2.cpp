/*
 * Passes on what animation clips ask for by name: sounds are played directly, while particles go
 * over the bus as PlayParticle, which BattleEffect answers.
 */
#include "game/combat/effects/particles/sword_light2.h"

#include "engine/scene/declare.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(SwordLight2) {
  HANDLER(OnAnimPlaySound);
  HANDLER(OnAnimPlayParticle);
}

void SwordLight2::OnAnimPlaySound(const std::string& soundName) { PlaySound(soundName); }

void SwordLight2::OnAnimPlayParticle(const std::string& particleName) {
  SendEvent(EventID::PlayParticle, particleName);
}

}  // namespace ilyra
