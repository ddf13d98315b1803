#pragma once

#include "play/player.h"

namespace ilyra::play {

// For a game that was made without a scene: runs frames until the texts and the start-up tables are loaded, so that
// single screens and figures can be shown in it. Throws `std::runtime_error` if that never ends.
void LoadTextsAndTables(Player& player);

}  // namespace ilyra::play
