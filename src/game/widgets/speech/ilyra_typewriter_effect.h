#pragma once

#include "engine/core/callback.h"
#include "engine/render/text.h"
#include "game/framework/localization/localization_manager.h"
#include "game/widgets/speech/text_reveal.h"

namespace ilyra {

// Types out the text of the widget beside it.
class IlyraTypewriterEffect : public Component {
  ILYRA_COMPONENT(IlyraTypewriterEffect, Component);

 public:
  // Starts over with the widget's current text. The callback runs once, however the reveal ends.
  void StartEffect(Callback<> callback, int charsPerSecond);
  // Shows the whole text at once.
  void FinishEffect();
  // Stops where it is.
  void OnFinish();

  Ref<Text> textComp;
  float preferredWidthMax = 620;
  // The covered rest is laid out too, in a clear colour, so that a centred text doesn't move while it types.
  bool keepLayout = false;
  bool isEnable = false;

 private:
  void Awake() override;
  void Update() override;

  TextReveal reveal;
  double timeToNextChar = 0;
  float delay = 0;
  Callback<> onFinishCallback;
  Language currentLanguage = Language::Default;
};

}  // namespace ilyra
