#pragma once

#include "engine/render/visual.h"

namespace ilyra {

// A visual with a colour of its own.
class Graphic : public Visual {
  ILYRA_COMPONENT(Graphic, Visual);

 public:
  bool TakesTaps() const override { return raycastTarget; }

  Color color;
  // Takes taps, and so blocks what lies under it. They go to the nearest control on its object or above.
  bool raycastTarget = false;
};

}  // namespace ilyra
