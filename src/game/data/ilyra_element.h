#pragma once

#include "engine/core/enum_names.h"

namespace ilyra {

ILYRA_ENUM(IlyraElement, none = -1, fire, ice, wind, holy, dark);

}  // namespace ilyra
