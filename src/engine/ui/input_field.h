#pragma once

#include "engine/render/text.h"
#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace ilyra {

// One line of typed text, edited at its end. A tap begins the edit; Enter or a press anywhere else ends it.
class InputField : public Control {
  ILYRA_COMPONENT(InputField, Control);

 public:
  const std::string& GetText() const { return text; }
  // Cuts the text to the limit and, if that changes it, raises `onValueChanged`.
  void SetText(std::string_view newText);
  void SetFocused(bool focus);

  std::vector<std::string> HandlerNames() const override;
  void OnPointerDown(Vec2 point) override;

  Ref<Text> textComponent;
  Ref<Object> placeholder;
  // A sibling of the text; it blinks after the last character.
  Ref<Object> caret;
  // In characters; 0 is no limit.
  int characterLimit = 0;
  Action<std::string> onValueChanged;
  Action<std::string> onEndEdit;

 private:
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override { SetFocused(false); }

  std::string text;
  bool isFocused = false;
  int64_t pressedInFrame = 0;
};

}  // namespace ilyra
