#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/text.h"
#include "engine/ui/slider.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// The heroine's HP, with her portrait and a floating number for each change.
class BattleHpSlider final : public Component {
  ILYRA_COMPONENT(BattleHpSlider, Component);

 public:
  void OnUpdateHp(int hp, int maxHp);

 private:
  void Awake() override;
  void ShowChange(size_t index, int change, float ratio);

  Ref<Text> textHp;
  // The first floating number, and the model of the others.
  Ref<Text> textHpSub;
  Ref<Animator> animatorTextHpSub;
  Ref<Animator> animatorRolePortrait;
  // The front bar and the back bar.
  Ref<Slider> slider_0;
  Ref<Slider> slider_1;
  // The HP last shown.
  std::optional<int> tmpCurrentHp;
  // The floating numbers are used in turn.
  size_t nowIdx = 0;
  std::vector<Ref<Animator>> listAnimatorTextHpSub;
  std::vector<Ref<Text>> listtextHpSubs;
  EventSubscriptions events;
};

}  // namespace ilyra
