#pragma once

#include "engine/render/image.h"
#include "engine/ui/slider.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// The TP gauge. A raised maximum adds a second segment to its scale.
class BattleTpSlider final : public Component {
  ILYRA_COMPONENT(BattleTpSlider, Component);

 public:
  void SetTpCount(int count);
  void OnUpdateMaxTp(int maxTp);

 private:
  void Awake() override;
  void OnDisable() override;

  Ref<Slider> sliderTp;
  Ref<Image> image_0;
  Ref<Image> image_1;
  // The bar with its frame, which grows to span both segments.
  Ref<Object> currentSilder;
  EventSubscriptions events;
};

}  // namespace ilyra
