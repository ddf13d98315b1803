/*
 * Follows RankingUpdateClockTime events while enabled, showing or hiding the icon together with
 * the time.
 */
#include "game/online/ranking/trial/clock_ui.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(ClockUI) {
  FIELD(imgClockIcon);
  FIELD(textTime);
}

void ClockUI::OnEnable() { events.Add(EventID::RankingUpdateClockTime, this, &ClockUI::OnUpdateClockTime); }

void ClockUI::OnUpdateClockTime(bool show, std::optional<std::string> time) {
  imgClockIcon->SetEnabled(show);
  // Shown without a time, the text is empty too.
  textTime->text = show ? time.value_or("") : "";
}

}  // namespace ilyra
