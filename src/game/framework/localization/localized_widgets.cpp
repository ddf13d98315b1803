/*
 * Puts localized texts and pictures into widgets. Both text components share one lookup and repeat
 * it whenever the language event arrives, until their subscriptions end with them; the picture is
 * chosen once and doesn't follow a later change.
 */
#include "game/framework/localization/localized_widgets.h"

#include "engine/scene/declare.h"

namespace ilyra {
namespace {

void Show(Text& widget, const std::string& id, bool formatted) {
  // An empty id leaves the widget's text as it was.
  if (id.empty()) return Log::Error("localizationID is empty on {}", widget.object().name);
  widget.text = L(id, formatted);
}

}  // namespace

ILYRA_DECLARE(LocalizationText) {
  FIELD(localizationID);
  FIELD(formatText);
}

void LocalizationText::Awake() {
  Refresh();
  events.Add(EventID::UpdateLocalizationText, this, &LocalizationText::Refresh);
}

void LocalizationText::Refresh() { Show(*this, localizationID, formatText); }

ILYRA_DECLARE(IlyraLocalizationText) {
  FIELD(localizationID);
  FIELD(text);
}

void IlyraLocalizationText::Start() {
  Refresh();
  events.Add(EventID::UpdateLocalizationText, this, &IlyraLocalizationText::Refresh);
}

void IlyraLocalizationText::Refresh() { Show(*text, localizationID, false); }

ILYRA_DECLARE(LocalizationImage) {
  FIELD(thisImage);
  FIELD(listLocalizationSprite);
}

void LocalizationImage::Start() {
  const int index = static_cast<int>(LocalizationManager::instance().CurrentLanguage);
  // The language's value is the index into the pictures; Default, at -1, keeps the picture the
  // image already has.
  if (index >= 0 && index < kLanguageCount) thisImage->picture = listLocalizationSprite[index];
}

}  // namespace ilyra
