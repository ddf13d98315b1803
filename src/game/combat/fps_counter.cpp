/*
 * Parses time-scale requests from the bus, applies the scale, and sets it back to 1 after the
 * requested real time.
 */
#include "game/combat/fps_counter.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(FPSCounter) { FIELD(UpdateFrequency); }

void FPSCounter::Awake() { events.Add(EventID::ChangeTimeScale, this, &FPSCounter::OnChangeTimeScale); }

void FPSCounter::OnChangeTimeScale(const std::string& request) {
  const auto parts = Split(request, ';');
  const auto number = [&](size_t index) {
    const auto value = index < parts.size() ? ParseNumber<float>(parts[index]) : std::nullopt;
    // Infinite, NaN and negative values count as missing, so "0.1;0.2" passes and "0.1;-1" is
    // rejected before the time scale is touched.
    return value && std::isfinite(*value) && *value >= 0 ? value : std::nullopt;
  };
  const auto scale = number(0), time = number(1);
  if (!scale || !time) return Log::Error("OnChangeTimeScale: expected \"scale;seconds\", got \"{}\"", request);
  StartRoutine(StartChangeTimeScale(this, *scale, *time));
}

Routine FPSCounter::StartChangeTimeScale(Ref<FPSCounter> counter, float scale, float time) {
  const auto apply = [&counter](float value) {
    if (counter) counter->timeScale = value;
    Time::SetTimeScale(value);
  };
  apply(scale);
  const double end = Time::realtime() + time;
  // Waits on the real clock, because scaled time would stand still at a scale of 0.
  co_await Until([end] { return Time::realtime() > end; });
  apply(1);
}

}  // namespace ilyra
