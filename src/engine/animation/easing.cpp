/*
 * Maps linear progress to eased progress: Eased settles the ends and the two plain cases, then
 * picks a curve from a table of "in" forms and reflects it where needed.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace ilyra {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at the value 1, where the result is 0; they join because kStiffness is
// kSpan squared.
float Bounce(float t) {
  constexpr float kStiffness = 7.5625f, kSpan = 2.75f;
  const auto arc = [&](float center, float floor) {
    return kStiffness * std::pow(1 - t - center / kSpan, 2.0f) + floor;
  };
  const float fall = (1 - t) * kSpan;
  return 1 - (fall < 1      ? arc(0, 0)
              : fall < 2    ? arc(1.5f, 0.75f)
              : fall < 2.5f ? arc(2.25f, 0.9375f)
                            : arc(2.625f, 0.984375f));
}

// The "in" form of each family, in the order of `Ease`. The other two forms are its reflections.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    Bounce};

}  // namespace

float Eased(Ease ease, float progress) {
  // Answered before the formulas, since some miss the ends: inExpo would start at 2^-10, about
  // 0.001.
  if (progress >= 1) return 1;
  if (progress <= 0 || ease == Ease::step) return 0;
  if (ease == Ease::linear) return progress;

  // Relies on three forms per family, in enum order. outQuad is 4 places after inSine: 4 / 3 picks
  // family 1, t * t, and 4 % 3 the out form, so 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::inSine);
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return in(progress);
    case 1:
      return 1 - in(1 - progress);
    default:
      return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace ilyra
