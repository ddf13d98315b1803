#pragma once

#include "engine/core/enum_names.h"

namespace ilyra {

// What a drop or a reward slot gives. A card is a partner's.
ILYRA_ENUM(DropgroupType, item, weapon, card, none);

}  // namespace ilyra
