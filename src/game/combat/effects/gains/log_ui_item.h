#pragma once

#include "engine/core/enum_names.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/events/event_args.h"
#include "game/framework/resources/object_pool_manager.h"

namespace ilyra {

// The first value of a gain-log message. It is followed by the amount; by the name, count and icon; or by the name and
// icon.
ILYRA_ENUM(LogUIItemType, SP, ITEM, WEAPON);

// One row of the gain log. It fades out and goes back to the pool by itself.
class LogUIItem : public Component {
  ILYRA_COMPONENT(LogUIItem, Component);

 public:
  static constexpr std::string_view LOGUI_MSG_EXP_SP = "LOGUI_MSG_EXP_SP";
  static constexpr std::string_view LOGUI_MSG_ITEM = "LOGUI_MSG_ITEM";
  static constexpr std::string_view LOGUI_MSG_WEAPON = "LOGUI_MSG_WEAPON";

  void Setup(ObjectPoolData& entry, const EventArgs& args);
  // Starts the fade at once.
  void DisableItem();
  bool IsLent() const { return goData; }
  // The x of the icon, whose place a message marks with an ideographic space.
  float GetTextWith(float itemSize, const Text& text) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show(std::string text, const std::string& iconPath);
  void ReturnToPool();

  Ref<Text> itemText;
  Ref<CanvasGroup> canvasGroup;
  Ref<ObjectPoolData> goData;
  RoutineHandle delayedFade;
  RoutineHandle fade;
  Ref<Object> tmpIcon;
  bool isProcessDisable = false;
  // The text's left edge.
  float zeroPoint = -216;
};

}  // namespace ilyra
