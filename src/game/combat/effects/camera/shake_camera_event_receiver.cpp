/*
 * Shakes its object around the place it held at `Start`. An event's strength selects two
 * amplitudes and a duration, and a routine then sets the position every frame until the time is up
 * and puts the object back.
 */
#include "game/combat/effects/camera/shake_camera_event_receiver.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"

namespace ilyra {
namespace {

// The two amplitudes and the seconds.
Vec3 TuningOf(ShakeCameraParam strength) {
  const IlyraDefineAsset& tuning = IlyraDefineAsset::instance();
  switch (strength) {
    case ShakeCameraParam::Low:
      return tuning.battleShakeCameraParamLow;
    case ShakeCameraParam::Medium:
      return tuning.battleShakeCameraParamMedium;
    case ShakeCameraParam::High:
      return tuning.battleShakeCameraParamHigh;
  }
  Log::Error("OnShakeEvent: error args");
  // With zero seconds the shake's loop never runs, so an unknown strength only puts the object
  // back in its place.
  return {0, 0, 0};
}

}  // namespace

ILYRA_DECLARE(ShakeCameraEventReceiver) {}

void ShakeCameraEventReceiver::Start() {
  // Shakes are measured from here and not from the current position, so overlapping ones can't
  // make the object drift.
  originalPos = object().position;
  subscriptions.Add(EventID::BattleShakeCameraEvent, this, &Self::OnShakeEvent);
}

void ShakeCameraEventReceiver::OnShakeEvent(ShakeCameraParam strength) {
  const Vec3 tuning = TuningOf(strength);
  StartRoutine(Shake({tuning.x, tuning.y}, tuning.z));
}

// Sideways it is a single shove, and upright a rattle.
Routine ShakeCameraEventReceiver::Shake(Vec2 amplitude, float seconds) {
  constexpr double kRattleRate = 100;
  while (seconds > 0) {
    // The sideways sine turns by one radian a second and hardly changes in a short shake, while
    // the upright one swings about 16 times a second. Each shake writes the whole position, so
    // overlapping shakes don't add up.
    object().position = originalPos + amplitude * Vec2(std::sin(Time::time()), std::sin(kRattleRate * Time::time()));
    seconds -= Time::deltaTime();
    co_await NextFrame();
  }
  object().position = originalPos;
}

}  // namespace ilyra
