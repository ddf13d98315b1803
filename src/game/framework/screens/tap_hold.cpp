/*
 * Blocks taps on the targets for a while through their canvas groups, passing over targets that
 * have been destroyed.
 */
#include "game/framework/screens/tap_hold.h"

#include "engine/ui/canvas_group.h"

namespace ilyra {

Routine HoldTaps(std::vector<Ref<Object>> targets, float seconds, std::function<bool()> isSettled) {
  for (const Ref<Object>& target : targets) {
    if (target) target->GetOrAddComponent<CanvasGroup>().interactable = false;
  }
  co_await RealSeconds(seconds);
  // Asked only after the time is up, so settling early doesn't shorten the hold.
  if (isSettled) co_await Until(isSettled);
  for (const Ref<Object>& target : targets) {
    if (target) target->GetComponent<CanvasGroup>()->interactable = true;
  }
}

}  // namespace ilyra
