#pragma once

#include "engine/animation/animator.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// The Violet counter that slides in while a screen charges or grants Violet. It only shows; it is driven by events.
class PermanentUI : public Component {
  ILYRA_COMPONENT(PermanentUI, Component);

 private:
  void Start() override;
  void OnUpdateVioletAmountWindow(bool open, std::optional<bool> closesByItself);
  void OnUpdateVioletAmount(int64_t gained);
  void AutoClose();
  void Show(int64_t amount);

  Ref<Animator> groupViolet;
  Ref<Text> textViolet;
  int64_t shownAmount = 0;
  RoutineHandle autoClose;
  EventSubscriptions events;
};

}  // namespace ilyra
