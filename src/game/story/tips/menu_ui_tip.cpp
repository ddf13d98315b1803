/*
 * Switches the two dots of a badge, by direct call or by events for its own place.
 */
#include "game/story/tips/menu_ui_tip.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(MenuUITip) {
  FIELD(isAuto);
  FIELD(tip_green);
  FIELD(tip_red);
  FIELD(EventID);
  FIELD(tipLocation);
}

void MenuUITip::Start() {
  if (isAuto) events.Add(EventID, this, &MenuUITip::OnSetTipCb);
}

void MenuUITip::OpenTip(TipType type) {
  tip_green->SetActive(type == TipType::green);
  tip_red->SetActive(type == TipType::red);
}

void MenuUITip::OnSetTipCb(TipLocation location, TipType type, bool on) {
  if (location != tipLocation) return;
  if (type == TipType::green) {
    // While red shows, green messages are dropped, whether on or off.
    if (!tip_red->IsActive()) tip_green->SetActive(on);
  } else if (type == TipType::red && !on) {
    // Green does not come back by itself; the sender has to send it again.
    tip_red->SetActive(false);
  } else {
    // Reached by red being switched on, and by none, which clears both dots whatever `on` says.
    OpenTip(type);
  }
}

}  // namespace ilyra
