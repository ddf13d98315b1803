#pragma once

#include <array>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/tables/god_realm_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class FieldOfGodUiUnit;

// The god realms, as banners under two tabs. An open banner leads to its god-realm window, whose challenge comes back
// here to spend the BP and enter the battle.
class FieldOfGodUI : public IlyraUIBase {
  ILYRA_COMPONENT(FieldOfGodUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_field_of_god";
  // (god realm id, area id, BP to spend)
  using OnClickBannerCallback = Callback<int, int, int>;

  void Setup();
  void OnClickBannerCb(int godRealmId, int areaId, int costBp);
  void OnClickCloseBtn() override;

 private:
  Routine StartSetup();
  void OnClickTagBtn(int tab);
  Routine StartEnter();

  Ref<FieldOfGodUiUnit> unit;
  Ref<Object> content;
  std::array<Ref<Object>, 2> tags_active;
  std::array<Ref<Text>, 2> tags_name;
  std::array<PictureRef, 3> img_tagOutline;
  std::array<PictureRef, 3> img_bannerOutline;
  PictureRef img_tagOutlineLock;
  PictureRef img_bannerOutlineLock;
  Color fontColor_big = Color::FromBytes(8, 16, 94);
  Color fontColor_small = Color::FromBytes(8, 36, 96);

  GodRealmTab godRealmTab = GodRealmTab::areaboss;
  std::vector<Ref<FieldOfGodUiUnit>> units;
  bool isGoing = false;
  RoutineHandle settingUp;
};

// One god realm's banner.
class FieldOfGodUiUnit : public Component {
  ILYRA_COMPONENT(FieldOfGodUiUnit, Component);

 public:
  static constexpr int BP_COST_MAX = 5;

  void Setup(bool lock, PictureRef bannerFrame, PictureRef tagFrame, const GodRealmData& data, std::string reason,
             FieldOfGodUI::OnClickBannerCallback cb);

 private:
  void OnClickBanner();
  Routine OpenGodRealm();

  Ref<Image> bannerPos;
  Ref<Image> CharaPos;
  Ref<Text> textBossName;
  Ref<Text> textTag;
  Ref<Text> textLocker;
  Ref<Text> textDifficulty;
  std::array<Ref<Object>, BP_COST_MAX> cost;
  std::array<Ref<Image>, 2> bgAndTag;
  std::vector<Ref<Object>> objLock;
  std::vector<Ref<Object>> objunLock;
  Ref<Image> bannerGrey;
  Color bossLockBgColor{1, 1, 1, 0.54f};
  Color FairyLockBgColor{1, 1, 1, 0.21f};
  Color CharaCutLockColor = Color::FromBytes(21, 21, 21);
  Color fontColor_grey = Color::FromBytes(25, 25, 25);

  FieldOfGodUI::OnClickBannerCallback m_cb;
  const GodRealmData* godRealmData = nullptr;
  GodRealmTab godRealmTab = GodRealmTab::areaboss;
  bool isLock = false;
  std::string reqGodRealmBossName;
  bool isClick = false;
};

// The frame that a banner of that difficulty wears while it is open.
int FrameOfDifficulty(GodRealmDifficulty difficulty);
// The text id that names a difficulty.
std::string_view DifficultyTextId(GodRealmDifficulty difficulty);

}  // namespace ilyra
