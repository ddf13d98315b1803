/*
 * Declares the base of drawn components, with no fields.
 */
#include "engine/render/visual.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(Visual) {}

}  // namespace ilyra
