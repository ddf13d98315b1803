#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/visual.h"

namespace ilyra {

class Camera;

struct StageItem {
  const Visual* visual;
  Appearance appearance;
};

// Flattens the scene tree into what is on show, back to front. Drawing and hit testing both go by that list, so what
// is seen on top is what takes the tap.
class Stage {
 public:
  // Valid until game code runs again.
  const std::vector<StageItem>& Collect();
  // Among the items last collected, the topmost that takes taps at that point of the canvas.
  const StageItem* HitTest(Vec2 point) const;
  void Draw(DrawList& list);

 private:
  struct View {
    Affine transform;
    Affine inverse;
    // The camera's own, which lasts as long as the frame.
    std::span<const int> layers;
    float blur = 0;
  };
  struct Place {
    // An index into `views`; `kUnseen` on a layer that no camera shows.
    int view = 0;
    int order = 0;
    auto operator<=>(const Place&) const = default;
  };
  static constexpr int kUnseen = -1;

  void Visit(const Object& object, const Appearance& parent, Place place);
  void ChangeLayer(int layer, Appearance& appearance, Place& place) const;
  void SortItems();

  std::vector<View> views;
  std::vector<Camera*> cameras;
  std::vector<StageItem> items;
  std::vector<std::pair<Place, size_t>> places;
  std::vector<StageItem> unsorted;
};

}  // namespace ilyra
