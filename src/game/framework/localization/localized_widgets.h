#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {

// A text widget that shows the text of an id and follows the language.
class LocalizationText : public Text {
  ILYRA_COMPONENT(LocalizationText, Text);

 public:
  void Refresh();

  std::string localizationID;
  bool formatText = true;

 private:
  void Awake() override;

  EventSubscriptions events;
};

// The same for a text widget that is another component; it begins when it starts, and never formats.
class IlyraLocalizationText : public Component {
  ILYRA_COMPONENT(IlyraLocalizationText, Component);

 public:
  void Refresh();

  std::string localizationID;
  Ref<Text> text;

 private:
  void Start() override;

  EventSubscriptions events;
};

// Picks a picture by the language at the time it starts.
class LocalizationImage : public Component {
  ILYRA_COMPONENT(LocalizationImage, Component);

 private:
  void Start() override;

  Ref<Image> thisImage;
  std::array<PictureRef, kLanguageCount> listLocalizationSprite;
};

}  // namespace ilyra
