/*
 * Moves a camera's blur towards full or clear, one step a frame, in a routine that each new event
 * replaces. Switching on starts again from a sharp picture, while switching off fades from the
 * present strength.
 */
#include "game/combat/effects/camera/camera_blur_event_receiver.h"

#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

constexpr float kFullSize = 0.9f;
constexpr float kSizePerSecond = 2;
constexpr float kRadiusPerSize = 10;

}  // namespace

ILYRA_DECLARE(CameraBlurEventReceiver) { FIELD(camera); }

void CameraBlurEventReceiver::Start() { subscriptions.Add(EventID::BattleCameraBlur, this, &Self::OnBattleCameraBlur); }

void CameraBlurEventReceiver::OnBattleCameraBlur(bool enable) {
  // Two changes that pulled against each other would never end.
  change.Kill();
  if (enable) blurSize = 0;
  change = StartRoutine(ChangeBlurTo(enable ? kFullSize : 0));
}

Routine CameraBlurEventReceiver::ChangeBlurTo(float size) {
  do {
    const float step = kSizePerSecond * Time::deltaTime();
    // Limits the target to one step either way, so the last step lands on it exactly and the loop
    // can end. From 0 to 0.9 at 2 a second takes about 0.45 s.
    blurSize = std::clamp(size, blurSize - step, blurSize + step);
    camera->blur = blurSize * kRadiusPerSize;
    co_await NextFrame();
  } while (blurSize != size);
}

}  // namespace ilyra
