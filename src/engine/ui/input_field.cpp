/*
 * Edits a line of text while it has the focus: Update applies the typed characters, and LateUpdate
 * copies the result to the visible text, placeholder and caret. Changes to the text pass through
 * SetText, which keeps the limit and raises the event.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "engine/ui/input.h"

namespace ilyra {

ILYRA_DECLARE(InputField) {
  FIELD(text);
  FIELD(textComponent);
  OPTIONAL_FIELD(placeholder);
  OPTIONAL_FIELD(caret);
  FIELD(characterLimit);
  FIELD(onValueChanged);
  FIELD(onEndEdit);
}

void InputField::SetText(std::string_view newText) {
  std::u32string characters = DecodeUtf8(newText);
  // Counted in decoded characters, so the cut never splits a UTF-8 sequence.
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
  // The exchange returns the old text, while the right side is a reference that is read only after
  // the new text is in place.
  if (std::exchange(text, EncodeUtf8(characters)) != text) onValueChanged.Invoke(text);
}

void InputField::SetFocused(bool focus) {
  // Without a change of focus nothing happens, so each edit ends with one onEndEdit.
  if (std::exchange(isFocused, focus) == focus) return;
  pressedInFrame = Time::frameCount();
  host().device.SetTextInput(focus ? std::optional(object().WorldTransform().Bounds(object().rect())) : std::nullopt);
  if (!focus) onEndEdit.Invoke(text);
}

std::vector<std::string> InputField::HandlerNames() const {
  std::vector<std::string> names = onValueChanged.HandlerNames();
  std::ranges::move(onEndEdit.HandlerNames(), std::back_inserter(names));
  return names;
}

void InputField::OnPointerDown(Vec2) {
  SetFocused(true);
  // Needed again, since SetFocused returns early for a field already in focus, and Update would
  // then take this press for one elsewhere.
  pressedInFrame = Time::frameCount();
}

void InputField::Update() {
  if (!isFocused) return;
  std::u32string characters = DecodeUtf8(text);
  bool isFinished = Input::WasPointerPressed() && pressedInFrame != Time::frameCount();
  for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
    if (typed == U'\n') isFinished = true;
    if (typed == U'\b' && !characters.empty()) characters.pop_back();
    // Drops control characters, Enter and Backspace included; "ab\bc" adds "ac".
    if (typed >= U' ') characters += typed;
  }
  // Must precede the loss of focus, so that onEndEdit gets the final text.
  SetText(EncodeUtf8(characters));
  if (isFinished) SetFocused(false);
}

void InputField::LateUpdate() {
  textComponent->richText = false;
  // Unfinished composition is shown but not stored.
  textComponent->text = isFocused ? text + Input::Composition() : text;
  if (placeholder) placeholder->SetActive(textComponent->text.empty() && !isFocused);
  if (!caret) return;
  caret->SetActive(isFocused && std::fmod(Time::realtime(), 1.0) < 0.6);
  caret->SetLocalPosition(textComponent->object().LocalPosition() + textComponent->TextBox().At({1, 0.5f}));
}

}  // namespace ilyra
