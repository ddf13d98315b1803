#pragma once

#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// The running time of a trial. Outside one it shows nothing.
class ClockUI : public Component {
  ILYRA_COMPONENT(ClockUI, Component);

 private:
  void OnEnable() override;
  void OnDisable() override { events.Clear(); }
  void OnUpdateClockTime(bool show, std::optional<std::string> time);

  Ref<Image> imgClockIcon;
  Ref<Text> textTime;
  EventSubscriptions events;
};

}  // namespace ilyra
