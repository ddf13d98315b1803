// Components that a scene may carry while it is being worked on.
#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace ilyra {

// Shows the errors that are logged while it is enabled, newest first.
class DebugManager : public Component {
  ILYRA_COMPONENT(DebugManager, Component);

 public:
  void OnLogMessageReceived(std::string_view message, std::string_view stackTrace, LogKind type);

  std::string logString;

 private:
  void OnEnable() override;
  void OnDisable() override { listener.reset(); }
  void OnDebugGui() override;

  std::optional<LogListener> listener;
};

// Tries out a zoom: its object is scaled as if the canvas had a smaller or larger resolution.
class TestCanvas : public Component {
  ILYRA_COMPONENT(TestCanvas, Component);

 private:
  void Start() override { OnZoomOutStep(currentVal); }
  void OnDebugGui() override;
  void Zoom(float to, void (TestCanvas::*onStep)(float), Vec2 cameraPosition);
  void OnZoomInStep(float val);
  void OnZoomOutStep(float val);

  Ref<Object> camera;
  Ref<Object> target;
  Vec2 referenceResolution = kCanvasSize;
  float currentVal = 1;
};

// Sends the battle camera's focus events.
class TestFocus : public Component {
  ILYRA_COMPONENT(TestFocus, Component);

 private:
  void OnDebugGui() override;
};

}  // namespace ilyra
