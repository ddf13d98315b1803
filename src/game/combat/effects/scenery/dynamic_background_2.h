#pragma once

#include "game/combat/effects/scenery/dynamic_background.h"

namespace ilyra {

// A background that climbs. Copies of its first two layers are stacked like stairs, and both stacks move upright by one
// step for each area position.
class DynamicBackground_2 : public DynamicBackground {
  ILYRA_COMPONENT(DynamicBackground_2, DynamicBackground);

 public:
  void SetBgWidth(float width, int groupNum) override;
  void EnableScroll(bool isEnable, int areaPosIndex) override;
  void SetOffsetY(int areaPosIndex) override;
  void RevertOffsetY() override;

 private:
  void Update() override;
  Vec2 PositionOf(int areaPosIndex) const;
  void PlaceStacks(Vec2 position);
  void RaiseStacks(float height);

  Ref<Object> offsetBg_1;
  Ref<Object> offsetBg_2;
  float scrollDownSpeed = 0;
  Vec2 targetPos{0, 0};
};

}  // namespace ilyra
