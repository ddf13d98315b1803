/*
 * Declares the marker's colour and size as fields of the component.
 */
#include "game/combat/heroine/player_pos_for_editor.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(PlayerPosForEditor) {
  FIELD(DrawColor);
  FIELD(DrawSize);
}

}  // namespace ilyra
