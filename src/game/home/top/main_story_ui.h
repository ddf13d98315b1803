#pragma once

#include <array>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/tables/map_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class MainStoryUiUnit;

// The quest map: the story maps of one difficulty as banners. Choosing one moves the player there and enters the
// battle. A difficulty opens once the last map of the one before it is cleared.
class MainStoryUI : public IlyraUIBase {
  ILYRA_COMPONENT(MainStoryUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_mainStory";

  void Setup(GameDifficulty p_difficulty);
  void OnClickBannerCb(int areaId);

 private:
  Routine StartSetMapUI();
  void StyleTabs();
  void OnClickTagBtn(int tab);
  Routine StartEnterMap();

  Ref<MainStoryUiUnit> unit;
  Ref<Object> content;
  std::array<Ref<Object>, 3> tags_active;
  std::array<Ref<Text>, 3> tags_name;
  Color fontColor_big_outline = Color::FromBytes(8, 16, 94);
  Color fontColor_small = Color::FromBytes(159, 175, 192);
  Color fontColor_small_outline = Color::FromBytes(10, 34, 85);

  GameDifficulty difficulty = GameDifficulty::normal;
  std::vector<Ref<MainStoryUiUnit>> units;
  std::array<bool, 3> isUnLock{};
  bool isEntering = false;
  RoutineHandle settingUp;
};

// One map's banner.
class MainStoryUiUnit : public Component {
  ILYRA_COMPONENT(MainStoryUiUnit, Component);

 public:
  ILYRA_NESTED_ENUM(ClearProgress, NEW, ING, CLEAR);

  void setup(const MapData& map, const MapData* reqMap, int currentMapId, Callback<int> cb, bool isInRealm);
  // Lets the banner answer again after a choice that was not carried out.
  void Release() { isClick = false; }

 private:
  Routine StartSetUnit();
  // A map whose way in is still shut: grey, with the map that opens it.
  void ShowLocked();
  // An open one: the items it drops and how far the player has come.
  Routine ShowOpen();
  void OnClickBanner();
  void OnGoToBattle();

  Ref<Image> bannerPos;
  Ref<Object> itemCardPos;
  Ref<Text> textMapName;
  Ref<Text> textLevel;
  Ref<Text> textLocker;
  std::vector<Ref<Object>> objLock;
  std::vector<Ref<Object>> objunLock;
  std::vector<Ref<Object>> objProgress;
  Ref<Image> imgTop;
  Ref<Image> imgTag;
  Color fontColor_grey = Color::FromBytes(25, 25, 25);

  const MapData* mapData = nullptr;
  const MapData* reqMapData = nullptr;
  int currentMap = -1;
  bool inRealm = false;
  ClearProgress progress = ClearProgress::NEW;
  bool isLock = false;
  bool isClick = false;
  Callback<int> m_cb;
};

}  // namespace ilyra
