#pragma once

#include "engine/core/enum_names.h"

namespace ilyra {

// The places that can wear a badge.
ILYRA_ENUM(TipLocation, BTN_CHARACTER, CHARACTER_UI_RUNE, BTN_PARTNER, BTN_WEAPON, BTN_SETTING, BTN_REALM, BTN_INDEX);

// Green: something can be improved now. Red: something is waiting for the player.
ILYRA_ENUM(TipType, none, green, red);

}  // namespace ilyra
