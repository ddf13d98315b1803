#pragma once

#include <array>

#include "engine/render/image.h"
#include "game/data/tables/shop_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class ShopUI;

// One banner of the shop.
class ShopItemUIBase : public Component {
  ILYRA_COMPONENT(ShopItemUIBase, Component);

 public:
  virtual void Setup(ShopUI& shop, const ShopData& data);
  virtual void OnClickBanner();
  void SetupLocalizationSprite();

  const ShopData* tmpData = nullptr;

 private:
  Ref<ShopUI> tmpShopUI;
  Ref<Image> imageBanner;
  // By display language.
  std::array<PictureRef, 6> listLocalizationSprite;
  std::string clickEventValue;
};

// A banner for each offer of the "shop" table, by its order. A banner opens the pack window on its offer.
class ShopUI : public IlyraUIBase {
  ILYRA_COMPONENT(ShopUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_shop";

  // The menu bar says so right after opening the shop: a boss is being fought, and no chest may be drawn.
  bool IsBattleBoss() const { return isBattleBoss; }
  void IsBattleBoss(bool value) { isBattleBoss = value; }

  void SetupShopLayout();
  void SetupPackWindowLayout(const ShopData& row);
  void OnClickCloseBtn() override;

 private:
  void Start() override;
  void OnScreenDestroyed() override;
  Routine StartSetupShopLayout();

  std::vector<Ref<ShopItemUIBase>> listShopItemUI;
  bool isBattleBoss = false;
  RoutineHandle layoutRoutine;
};

}  // namespace ilyra
