/*
 * Plays the sound that a coin's clip names, with no mute check in between.
 */
#include "game/combat/effects/gains/coin_anim_event_receiver.h"

#include "engine/scene/declare.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(CoinAnimEventReceiver) { HANDLER(OnAnimPlaySound); }

void CoinAnimEventReceiver::OnAnimPlaySound(const std::string& soundName) { PlaySound(soundName); }

}  // namespace ilyra
