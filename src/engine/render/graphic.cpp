/*
 * Declares the colour and tap fields that Image and Text inherit.
 */
#include "engine/render/graphic.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(Graphic) {
  FIELD(color);
  FIELD(raycastTarget);
}

}  // namespace ilyra
