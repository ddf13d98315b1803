#pragma once

#include "engine/scene/object.h"
#include "game/framework/events/event_manager.h"
#include "game/story/tips/tip_types.h"

namespace ilyra {

// The badge on a button: a green dot and a red one, of which red wins. It follows one place on one of `TipManager`'s
// events, or is set by its screen.
class MenuUITip : public Component {
  ILYRA_COMPONENT(MenuUITip, Component);

 public:
  void OpenTip(TipType type);

 private:
  void Awake() override { OpenTip(TipType::none); }
  void Start() override;
  void OnSetTipCb(TipLocation location, TipType type, bool on);

  bool isAuto = true;
  Ref<Object> tip_green;
  Ref<Object> tip_red;
  ilyra::EventID EventID = ilyra::EventID::None;
  TipLocation tipLocation = TipLocation::BTN_CHARACTER;
  EventSubscriptions events;
};

}  // namespace ilyra
