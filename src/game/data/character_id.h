/*
 * Names the playable characters and keeps the sentinels on either side of them out of the valid
 * range.
 */
#pragma once

#include <array>

#include "engine/core/enum_names.h"

namespace ilyra {

ILYRA_ENUM(CharacterID, NONE = -1, Ilyra, Verindra, Darro, Quillet, Elvane, Tarvick, MAX);

inline constexpr std::array kPlayableCharacters{CharacterID::Ilyra,   CharacterID::Verindra, CharacterID::Darro,
                                                CharacterID::Quillet, CharacterID::Elvane,   CharacterID::Tarvick};

// NONE is -1 and MAX follows the last character.
constexpr bool IsPlayable(CharacterID id) { return id > CharacterID::NONE && id < CharacterID::MAX; }

}  // namespace ilyra
