/*
 * Builds two staircases of copied layers and moves both stacks vertically while a run lasts. The
 * end of a run places them at a height computed from the area position, which removes the error
 * that frame steps gather. Its Update replaces the base one, so the sideways scrolling does not
 * happen here.
 */
#include "game/combat/effects/scenery/dynamic_background_2.h"

#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

struct Stairs {
  Vec2 foot;
  Vec2 step;
};
// The first copy stands one step from the foot, at (360, -715).
constexpr Stairs kFirstLayerStairs{{-360, -833}, {720, 118}};
constexpr Stairs kSecondLayerStairs{{-360, -333}, {720, 125}};

void Stack(const Object* layer, Object& parent, const Stairs& stairs, int count) {
  for (int i = 1; layer && i <= count; ++i) {
    Object::Instantiate(*layer, &parent).position = stairs.foot + stairs.step * static_cast<float>(i);
  }
}

}  // namespace

ILYRA_DECLARE(DynamicBackground_2) {
  FIELD(offsetBg_1);
  FIELD(offsetBg_2);
  FIELD(scrollDownSpeed);
}

// An area position is two pieces wide, and the layers themselves are the first pieces.
void DynamicBackground_2::SetBgWidth(float /*width*/, int groupNum) {
  // Three groups need six pieces, so five copies are added to the layer itself.
  Stack(bg_2, *offsetBg_2, kSecondLayerStairs, 2 * groupNum - 1);
  Stack(bg_1, *offsetBg_1, kFirstLayerStairs, 2 * groupNum - 1);
}

void DynamicBackground_2::EnableScroll(bool isEnable, int areaPosIndex) {
  isEnableScroll = isEnable;
  if (isEnable) {
    // Counted from zero, not from the current height, so repeated runs can't add up errors.
    targetPos = PositionOf(areaPosIndex);
  } else {
    PlaceStacks(targetPos);
  }
}

void DynamicBackground_2::SetOffsetY(int areaPosIndex) {
  targetPos = PositionOf(areaPosIndex);
  PlaceStacks(targetPos);
}

// A retreat goes back by two positions.
void DynamicBackground_2::RevertOffsetY() { RaiseStacks(-PositionOf(2).y); }

void DynamicBackground_2::Update() {
  if (isEnableScroll) RaiseStacks(scrollDownSpeed * Time::deltaTime());
}

Vec2 DynamicBackground_2::PositionOf(int areaPosIndex) const {
  // For position 3 at a speed of -50, y is 3 * 2 * -50 = -300.
  return {0, static_cast<float>(areaPosIndex) * kRunSeconds * scrollDownSpeed};
}

void DynamicBackground_2::PlaceStacks(Vec2 position) { offsetBg_1->position = offsetBg_2->position = position; }

void DynamicBackground_2::RaiseStacks(float height) {
  offsetBg_1->position.y += height;
  offsetBg_2->position.y += height;
}

}  // namespace ilyra
