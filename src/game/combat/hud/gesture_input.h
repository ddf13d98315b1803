#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/combat/hud/gesture_trail.h"
#include "game/combat/hud/gestures.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// Presses the skill buttons for what the player draws. A swipe must begin on the field and counts once a press; a loop
// counts the moment it closes. The settings switch the component on and off.
class GestureInput final : public Component {
  ILYRA_COMPONENT(GestureInput, Component);

 public:
  // DOWN while a press on the field may still become a swipe.
  enum class TouchState { NONE, DOWN, UP };

  static constexpr std::string_view kSettingsKey = "ilyra_settings_gesture";

  // For the field's touch area.
  void OnPointerDown();
  void OnPointerUp();
  void SimulateClickSkillButton(int index);
  // Whether the pointer has leapt since the last call, in which case the swipe begins anew where it is.
  bool CheckIsOverThreshold();

 private:
  void Start() override;
  void Update() override;
  void OnSettingsGesture(bool enable) { SetEnabled(enable); }
  void SamplePath();
  void ResetPath();
  bool IsGestureDone();

  Ref<GestureTrail> trail;
  TouchState touchState = TouchState::NONE;
  bool isPressOnField = false;
  Vec2 touchPositionStart{0, 0};
  Vec2 touchPositionPrev{0, 0};
  // The path that may become a loop, and the loops since it was last reset.
  std::vector<Vec2> gestureDetector;
  int gestureCount = 0;
  EventSubscriptions events;
};

}  // namespace ilyra
