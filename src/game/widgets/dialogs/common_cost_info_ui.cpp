#include "game/widgets/dialogs/common_cost_info_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/screens/tap_hold.h"

namespace ilyra {
namespace {

constexpr std::string_view kGap = "        ";

struct CostMarkup {
  size_t length;
  CommonCostInfoUI::cost kind;
  Vec2 position;
};

// Reads "[#kind x,y]" at the start of the text.
std::optional<CostMarkup> ReadMarkup(std::string_view text) {
  const size_t close = text.find(']');
  if (!text.starts_with("[#") || close == text.npos) return std::nullopt;
  const auto words = Split(text.substr(2, close - 2), ' ');
  const auto numbers = Split(words.back(), ',');
  const auto kind = ParseEnum<CommonCostInfoUI::cost>(words.front());
  const auto x = ParseNumber<int>(numbers.front()), y = ParseNumber<int>(numbers.back());
  if (words.size() != 2 || numbers.size() != 2 || !kind || !x || !y) return std::nullopt;
  return CostMarkup{close + 1, *kind, Vec2(*x, *y)};
}

}  // namespace

ILYRA_DECLARE(CommonCostInfoUI) {
  FIELD(imgCost);
  FIELD(sprites);
}

void CommonCostInfoUI::Start() { StartRoutine(*this, HoldTaps({&YesBtn->object()}, kYesTapHold)); }

void CommonCostInfoUI::Setup(const std::string& title, const std::string& desc, CommonUICallback yesCb,
                             CommonUICallback noCb) {
  SetupButtons(std::move(yesCb), std::move(noCb));
  ShowWithIcon(*textTitle, title.empty() ? textTitle->text : title);
  ShowWithIcon(*textDesc, desc.empty() ? textDesc->text : desc);
}

void CommonCostInfoUI::ShowWithIcon(Text& widget, const std::string& text) {
  const std::string output = GetOutputTextAndSetImg(text);
  if (output != text) textWithIcon = &widget;
  ShowText(widget, output);
}

std::string CommonCostInfoUI::GetOutputTextAndSetImg(std::string_view text) {
  std::string output;
  while (!text.empty()) {
    const auto markup = ReadMarkup(text);
    output += markup ? kGap : text.substr(0, 1);
    text.remove_prefix(markup ? markup->length : 1);
    if (!markup) continue;
    imgCost->picture = sprites.at(static_cast<size_t>(markup->kind));
    imgCost->object().SetLocalPosition(markup->position);
    imgCost->object().SetActive(true);
    afterGap = static_cast<int>(ParseMarkup(output).characters.size());
  }
  return output;
}

// The icon keeps to what follows it, which is the price, even when the line breaks in the gap.
void CommonCostInfoUI::LateUpdate() {
  if (!textWithIcon || !afterGap) return;
  object().ArrangeNow();
  const float reach = imgCost->object().size.x / 2 + 4;
  std::optional<Vec2> place;
  if (const auto before = textWithIcon->CharacterBox(*afterGap - static_cast<int>(kGap.size()) - 1)) {
    place = before->At({1, 0.5f}) + Vec2(reach, 0);
  }
  for (const int index : {*afterGap + 1, *afterGap}) {
    if (const auto after = textWithIcon->CharacterBox(index)) place = after->At({0, 0.5f}) - Vec2(reach, 0);
  }
  if (place) imgCost->object().parent()->SetWorldPosition(textWithIcon->object().WorldTransform().Point(*place));
}

}  // namespace ilyra
