#pragma once

#include <string>

namespace ilyra {

// Tells the player that a scene could not be loaded and offers the way on: from a broken home to the battle, from any
// other scene home, or out of the game. A scene that was offered and is broken too leaves only the way out, so a pair
// of broken scenes can't send the player back and forth.
void OfferWayOnFromBrokenScene(const std::string& sceneName);

}  // namespace ilyra
