/*
 * Replaces a widget's text with a growing part of itself. `StartEffect` hands the text to a
 * `TextReveal`, and `Update` takes one step whenever the next is due. `OnFinish` ends the typing
 * and runs the callback.
 */
#include "game/widgets/speech/ilyra_typewriter_effect.h"

#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(IlyraTypewriterEffect) {
  FIELD(preferredWidthMax);
  FIELD(keepLayout);
}

void IlyraTypewriterEffect::Awake() { textComp = object().GetComponent<Text>(); }

void IlyraTypewriterEffect::StartEffect(Callback<> callback, int charsPerSecond) {
  onFinishCallback = std::move(callback);
  currentLanguage = LocalizationManager::instance().CurrentLanguage;
  TextReveal::IsTooWide isTooWide;
  // A text laid out whole from the start wraps where it will end up, so no word can jump.
  if (!keepLayout && (currentLanguage == Language::English || currentLanguage == Language::Korean ||
                      currentLanguage == Language::Spanish)) {
    isTooWide = [this](const std::string& line) { return textComp->PreferredWidth(line) >= preferredWidthMax; };
  }
  reveal = TextReveal(textComp->text, std::move(isTooWide));
  // The first step is due at once, so the `Update` below already replaces the whole text.
  timeToNextChar = Time::time();
  // 20 characters a second give 0.05 s a step; zero or less counts as 1.
  delay = 1.0f / static_cast<float>(std::max(charsPerSecond, 1));
  isEnable = true;
  Update();
}

void IlyraTypewriterEffect::Update() {
  if (!isEnable || Time::time() < timeToNextChar) return;
  if (reveal.IsComplete()) return OnFinish();
  timeToNextChar += delay;
  reveal.Advance();
  textComp->text = reveal.Shown();
  if (currentLanguage == Language::Korean && textComp->text.find(' ') != std::string::npos) {
    // Once a space is shown, Korean speeds up: with 50 characters out, tags counted, the next step
    // comes 0.02 s sooner.
    timeToNextChar -= 1.0 / static_cast<double>(DecodeUtf8(textComp->text).size());
  }
  if (keepLayout && !reveal.IsComplete()) textComp->text += "<color=#00000000>" + reveal.Covered() + "</color>";
}

void IlyraTypewriterEffect::FinishEffect() {
  textComp->text = reveal.Whole();
  OnFinish();
}

void IlyraTypewriterEffect::OnFinish() {
  isEnable = false;
  // Taken out before it runs, so a callback that starts another effect keeps the new one.
  std::exchange(onFinishCallback, {})();
}

}  // namespace ilyra
