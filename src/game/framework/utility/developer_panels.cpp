/*
 * Draws three small debug panels: an error log, a canvas zoom and the battle camera's focus
 * events. Buttons are drawn and tested in the same call, so what they trigger starts from inside
 * the drawing pass.
 */
#include "game/framework/utility/developer_panels.h"

#include "engine/animation/tween.h"
#include "engine/host/debug_gui.h"
#include "engine/scene/application.h"
#include "engine/scene/declare.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

ILYRA_DECLARE(DebugManager) {}

void DebugManager::OnEnable() {
  // The listener is handed no stack trace, so that part of the entry stays empty.
  listener.emplace([this](LogKind kind, std::string_view message) { OnLogMessageReceived(message, "", kind); });
}

void DebugManager::OnLogMessageReceived(std::string_view message, std::string_view stackTrace, LogKind type) {
  if (type == LogKind::Error) logString.insert(0, fmt::format("{}\n{}\n===================\n\n", message, stackTrace));
}

void DebugManager::OnDebugGui() {
  if (logString.empty()) return;
  DebugGui& gui = Application::Gui();
  gui.BeginArea("log", {{-360, 160}, {360, 640}});
  gui.Label(logString);
  gui.EndArea();
}

ILYRA_DECLARE(TestCanvas) {
  FIELD(camera);
  FIELD(target);
  FIELD(referenceResolution);
  FIELD(currentVal);
}

void TestCanvas::OnDebugGui() {
  DebugGui& gui = Application::Gui();
  gui.BeginArea("zoom", {{-360, -80}, {0, 140}});
  if (gui.Button("ZOOM IN")) Zoom(0.8f, &TestCanvas::OnZoomInStep, target->LocalPosition());
  if (gui.Button("ZOOM OUT")) Zoom(1.2f, &TestCanvas::OnZoomOutStep, {0, 0});
  gui.EndArea();
}

void TestCanvas::Zoom(float to, void (TestCanvas::*onStep)(float), Vec2 cameraPosition) {
  constexpr float kZoomTime = 1.3f;
  // A zoom still running on this object is dropped first, or two tweens would set its scale
  // against each other. The new one starts at currentVal, so a zoom pressed midway goes on from
  // the size reached.
  Tween::Cancel(object());
  Tween::Value(object(), currentVal, to, kZoomTime, {this, onStep}).WithEase(Ease::inOutQuad);
  Tween::Move(*camera, cameraPosition, kZoomTime).WithEase(Ease::inOutQuad);
}

void TestCanvas::OnZoomInStep(float val) {
  Log::Info("tweened value:{}", val);
  OnZoomOutStep(val);
}

void TestCanvas::OnZoomOutStep(float val) {
  currentVal = val;
  // A smaller val enlarges the object: with referenceResolution equal to kCanvasSize, 0.8 gives a
  // scale of 1.25.
  object().scale = kCanvasSize / (referenceResolution * val);
}

ILYRA_DECLARE(TestFocus) {}

void TestFocus::OnDebugGui() {
  DebugGui& gui = Application::Gui();
  gui.BeginArea("focus", {{0, -160}, {360, 140}});
  for (const EventID event :
       {EventID::BattleCameraFocusIn, EventID::BattleCameraFocusOut, EventID::BattleCameraFocusNone}) {
    if (gui.Button(EnumName(event))) SendEvent(event);
  }
  gui.EndArea();
}

}  // namespace ilyra
