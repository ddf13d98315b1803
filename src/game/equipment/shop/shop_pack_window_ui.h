#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/data/tables/shop_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class ShopUI;

// The offer behind a shop banner. For the two chests: three cards that the chest may give, the price and the way to
// the rates and to the draw.
// Whether the shop's tutorial is at the draw that it gives for nothing, and this is that chest.
bool IsTutorialFreeChest(const ShopData& row);
// Fills a chest's price, an icon and an amount beside it: the tuned price, or the word for free without the icon.
void ShowChestPrice(Object& price, const ShopData& row);

class ShopPackWindowUI : public IlyraUIBase {
  ILYRA_COMPONENT(ShopPackWindowUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_shop_pack_window";
  static constexpr const char* BANNER_PATH = "Banner/";
  static constexpr const char* PARTNERICON_UI = "PartnerIcon/pt_icon_ui";
  static constexpr float DESC_WIDTH = 476;
  static constexpr float DESC_HEIGHT = 90;
  static constexpr float DESC_HEIGHT_CUT = 410;
  static constexpr float DESC_HEIGHT_ADD = 46;

  void Setup(const ShopData& row, ShopUI& shop);
  void OnClickPackWindowBtnBuy();
  void OnClickPackWindowBtnClose();
  void OnClickOpenChestPorportionUI();
  void OnInfoBtnPressDown(int idx);
  void OnInfoBtnPressUp();
  void UiChestCloseCb();

 private:
  void OnScreenDestroyed() override;
  // The back key takes it as its close button does, short of the fade.
  void OnDismissed() override;
  void BuildChestForm();
  // A chest that the Violet can't pay for has a buy button that looks disabled; its press still says why.
  void ShowWhetherAffordable();
  Routine SetupPreviewCards();
  void OpenChestWindow(bool isTutorial, int groupId);
  void Refuse(const std::string& text, Callback<> onYes);
  int ChestGroup() const;

  const ShopData* tmpShopData = nullptr;
  Ref<ShopUI> shopUI;
  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<Object>> layouts;
  Ref<Object> bannerPos;
  Ref<Image> bannerImage;
  Ref<Object> rectBg;
  Ref<Object> rectInfoBg;
  Ref<Text> textBuyPackInfo;
  Ref<Text> textLine1;
  Ref<Text> textLine2;
  Ref<Text> textPrice;
  Ref<Object> ImgViolet;
  Ref<Text> textVioletPrice;
  Ref<Button> btnBuy;
  std::vector<Ref<Object>> cardsPos;
  std::array<std::string, 3> infoNames;
  std::array<std::string, 3> infoDescs;
  Ref<Object> fullInfoWindow;
  Ref<Object> fullInfoBg;
  Ref<Text> fullInfoName;
  Ref<Text> fullInfoDesc;
  bool isClick = false;
  bool isDown = false;
  RoutineHandle previewRoutine;
};

}  // namespace ilyra
