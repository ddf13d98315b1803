#pragma once

#include <array>
#include <vector>

#include "game/combat/effects/gains/log_ui_item.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// The battle's gain log: the last three things that a kill or a chest has paid, newest at the bottom.
class LogUI : public Component {
  ILYRA_COMPONENT(LogUI, Component);

 public:
  static constexpr std::string_view KEY_LOG_ITEM_NAME = "image_log_bg";

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnLogUISetMessage(const EventArgs& args);
  void SlideRows();

  Ref<Object> imageLogBg_0;
  // These two go from the newest row to the oldest.
  std::array<float, 3> listPos{0, 45, 90};
  std::vector<Ref<LogUIItem>> listLogUiItem;
  EventSubscriptions subscriptions;
};

}  // namespace ilyra
