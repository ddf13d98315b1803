#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"

namespace ilyra {

// A button that unfolds a list of options. The list holds a copy of the inactive `item` for each, named "option_" and
// its index; the copy's child "selected" is shown for the chosen one.
class Dropdown : public Button {
  ILYRA_COMPONENT(Dropdown, Button);

 public:
  void SetOptions(std::vector<std::string> newOptions);
  int GetValue() const { return value; }
  // Raises `onValueChanged` if that changes the choice.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void Show();
  void Hide();

  std::vector<std::string> HandlerNames() const override;
  void OnClick() override;

  Ref<Text> captionText;
  Ref<Object> list;
  Ref<Button> item;
  Action<int> onValueChanged;

 private:
  // Shows the choice that content gave, unless code has set options or a choice already: a drop-down on a bar that
  // is first shown later starts only then, after its screen has written the caption.
  void Start() override;
  int Clamped(int index) const;

  std::vector<std::string> options;
  std::vector<Ref<Object>> rows;
  int value = 0;
  bool isSetByCode = false;
};

}  // namespace ilyra
