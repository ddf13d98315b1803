#pragma once

#include "engine/render/image.h"
#include "game/widgets/dialogs/common_info_ui.h"

namespace ilyra {

// The message dialog with a cost icon in its text, written "[#violet 0,0]". The markup becomes a gap, and the two
// numbers move the icon from that gap, so a translation need not know where its lines will break.
class CommonCostInfoUI : public CommonInfoUI {
  ILYRA_COMPONENT(CommonCostInfoUI, CommonInfoUI);

 public:
  // NOLINTNEXTLINE(bugprone-reserved-identifier): the name that every screen class gives its resource path
  static constexpr const char* _PATH_ASSET = "UI/ui_commonCostInfo";
  ILYRA_NESTED_ENUM(cost, violet, count);

  using CommonInfoUI::Setup;
  // An empty title or description keeps the one that the screen came with.
  void Setup(const std::string& title, const std::string& desc, CommonUICallback yesCb, CommonUICallback noCb) override;
  // There is one icon; of several markups the last one gets it. One that can't be read stays in the text.
  std::string GetOutputTextAndSetImg(std::string_view text);

  // Its parent is the origin that is moved to the gap.
  Ref<Image> imgCost;

 private:
  // Yes takes no tap this long after the dialog came up: a tap meant for the screen below, already on its way, would
  // spend for the player.
  static constexpr float kYesTapHold = 0.3f;

  void Start() override;
  void LateUpdate() override;
  void ShowWithIcon(Text& widget, const std::string& text);

  std::vector<PictureRef> sprites;
  Ref<Text> textWithIcon;
  // The index of the first character after the gap.
  std::optional<int> afterGap;
};

}  // namespace ilyra
