/*
 * Keeps a chosen index and its caption in step, and builds the rows of the list afresh each time
 * it is shown. A click on a row hides the list and then sets the value, which raises the change
 * event only for a new choice.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(Dropdown) {
  FIELD(captionText);
  FIELD(list);
  FIELD(item);
  FIELD(options);
  FIELD(value);
  FIELD(onValueChanged);
  HANDLER(Hide);
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  options = std::move(newOptions);
  // Fits the old choice to the new options without an event: index 4 becomes 2 when three are
  // left.
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  // The choice it holds already leaves the caption alone too: its screen may have written another there.
  if (Clamped(index) == value) return;
  SetValueWithoutNotify(index);
  onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  isSetByCode = true;
  value = Clamped(index);
  captionText->text = options.empty() ? "" : options[value];
}

// The outer max must come last: with no options the upper bound is -1, and the result is still 0.
// Such a bound would break std::clamp.
int Dropdown::Clamped(int index) const { return std::max(0, std::min(index, static_cast<int>(options.size()) - 1)); }

void Dropdown::Start() {
  if (!isSetByCode && !options.empty()) SetValueWithoutNotify(value);
}

void Dropdown::Show() {
  // Removes the rows of an earlier Show, which would otherwise appear twice.
  Hide();
  list->SetActive(true);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    Button& button = Instantiate(*item, item->object().parent());
    Object& row = button.object();
    row.name = "option_" + std::to_string(i);
    // The copy comes from an inactive template, so it has to be switched on.
    row.SetActive(true);
    if (Text* label = row.GetComponentInChildren<Text>()) label->text = options[i];
    if (Object* mark = row.Find("selected")) mark->SetActive(i == value);
    button.onClick.AddListener({this, [this, i] {
                                  Hide();
                                  SetValue(i);
                                }});
    rows.emplace_back(&row);
  }
}

void Dropdown::Hide() {
  for (Object* row : std::exchange(rows, {})) {
    if (row) row->Destroy();
  }
  list->SetActive(false);
}

std::vector<std::string> Dropdown::HandlerNames() const {
  std::vector<std::string> names = Base::HandlerNames();
  std::ranges::move(onValueChanged.HandlerNames(), std::back_inserter(names));
  return names;
}

void Dropdown::OnClick() {
  Base::OnClick();
  Show();
}

}  // namespace ilyra
