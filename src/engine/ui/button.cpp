/*
 * Gives a button its pressed or disabled look and raises its press and release actions. The held
 * flag ties these together: a press sets it, a release or disabling clears it, and the look reads
 * it.
 */
#include "engine/ui/button.h"

#include "engine/scene/declare.h"

namespace ilyra {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr Color kPressedTint{0.84f, 0.82f, 0.88f};
constexpr Color kDisabledTint{0.66f, 0.63f, 0.74f};

}  // namespace

ILYRA_DECLARE(Button) {
  FIELD(onClick);
  FIELD(onPress);
  FIELD(onRelease);
  FIELD(showsPressed);
  FIELD(showsDisabled);
  FIELD(looksDisabled);
}

void Button::Affect(Appearance& appearance) const {
  // Disabled wins over held, so a greyed button that still takes presses doesn't sink.
  if ((!interactable || looksDisabled) && showsDisabled) {
    appearance.tint = appearance.tint * kDisabledTint;
    appearance.grey = true;
  } else if (isHeld && showsPressed) {
    appearance.tint = appearance.tint * kPressedTint;
    // The shift keeps the centre in place: a centre at 50 goes to 50 * 0.96 + 50 * 0.04 = 50.
    appearance.transform =
        appearance.transform * Affine::From(appearance.rect.center() * (1 - kPressedScale), 0, Vec2(kPressedScale));
  }
}

std::vector<std::string> Button::HandlerNames() const {
  std::vector<std::string> names;
  for (const Action<>* action : {&onClick, &onPress, &onRelease}) {
    std::ranges::move(action->HandlerNames(), std::back_inserter(names));
  }
  return names;
}

void Button::OnPointerDown(Vec2) {
  isHeld = true;
  onPress.Invoke();
}

void Button::OnPointerUp() {
  // The flag is cleared before the handlers run, so one that disables the button raises no second
  // release.
  if (std::exchange(isHeld, false)) onRelease.Invoke();
}

}  // namespace ilyra
