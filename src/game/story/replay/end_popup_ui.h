#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Two pages for the player who has seen the ending: thanks, and what is left to do.
class EndPopupUI : public IlyraUIBase {
  ILYRA_COMPONENT(EndPopupUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_EndPopup";
  enum class Page { CLEAR_STAGE, AFTER_CLEAR, COUNT };

  void Setup(Page p_type);
  // Turns the first page, and closes the second.
  void OnClickCloseBtn() override;

 private:
  Ref<Image> imgBanner;
  std::array<PictureRef, static_cast<size_t>(Page::COUNT)> spriteBanner;
  Ref<Text> txtMsgUp;
  Ref<Text> txtMsgDown;
  Ref<Text> txtMsgProducer;

  Page page = Page::CLEAR_STAGE;
};

}  // namespace ilyra
