/*
 * Lists one difficulty's maps as banners and carries a choice into the battle scene. Setup starts
 * a routine that rebuilds the banners, works out which difficulty tabs are open and styles them,
 * while each banner fills itself in a routine of its own. A banner's tap either reports an area id
 * at once or asks in a dialog first; both end in OnClickBannerCb, which writes the player's area
 * and realm selection before the scene change starts. Two flags stop double taps: isClick on the
 * banner and isEntering on the screen.
 */
#include "game/home/top/main_story_ui.h"

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "engine/ui/scroll_view.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/area_table.h"
#include "game/data/tables/item_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/rows.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/top/home_top_ui.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {
namespace {

constexpr const char* BANNER_PATH = "MainStoryBanner/";
constexpr float fontSize_big = 32;
constexpr float fontSize_small = 30;
// Used for three things: a map that requires no other, an item slot without an item, and a player
// who is on no known map.
constexpr int kNoMap = -1;
constexpr Vec2 kItemIconSize{64, 64};

}  // namespace

ILYRA_DECLARE(MainStoryUI) {
  FIELD(unit);
  FIELD(content);
  FIELD(tags_active);
  FIELD(tags_name);
  FIELD(fontColor_big_outline);
  FIELD(fontColor_small);
  FIELD(fontColor_small_outline);
  HANDLER(OnClickTagBtn);
}

ILYRA_DECLARE(MainStoryUiUnit) {
  FIELD(bannerPos);
  FIELD(itemCardPos);
  FIELD(textMapName);
  FIELD(textLevel);
  FIELD(textLocker);
  FIELD(objLock);
  FIELD(objunLock);
  FIELD(objProgress);
  FIELD(imgTop);
  FIELD(imgTag);
  FIELD(fontColor_grey);
  HANDLER(OnClickBanner);
}

void MainStoryUI::Setup(GameDifficulty p_difficulty) {
  difficulty = p_difficulty;
  settingUp.Kill();
  settingUp = StartRoutine(StartSetMapUI());
}

Routine MainStoryUI::StartSetMapUI() {
  DestroyRows(units);
  if (auto* scroll = content->GetComponentInParents<ScrollView>()) scroll->ScrollToTop();
  const MapTable* maps = LoadedTable<MapTable>();
  if (!maps) co_return;
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  // In a realm or god realm CurrentAreaID is not the story area, so the map in progress is found
  // through LastAreaID.
  const bool isInRealm = player.SelectRealmIdx != -1 || player.SelectGodRealmIdx != -1;
  const AreaData* area = FindRow<AreaTable>(isInRealm ? player.LastAreaID : player.CurrentAreaID);
  const int currentMap = area ? area->mapid : kNoMap;
  int index = 0;
  for (const MapData* map : maps->GetMapDataList(difficulty)) {
    MainStoryUiUnit& banner = AddRow(*unit, content, index++);
    units.emplace_back(&banner);
    banner.setup(*map, map->reqMapId == kNoMap ? nullptr : FindRow<MapTable>(map->reqMapId), currentMap,
                 {this, &MainStoryUI::OnClickBannerCb}, isInRealm);
  }
  // StyleTabs reads these flags, so they are set before it runs. The first tab is open from the
  // start; tab 1 asks for the last map of difficulty 0, tab 2 for that of difficulty 1. A
  // difficulty without maps keeps the next tab shut.
  isUnLock = {true, false, false};
  for (int tab = 1; tab < std::ssize(isUnLock); ++tab) {
    const MapData* last = maps->GetLastMapDataByDifficulty(static_cast<GameDifficulty>(tab - 1));
    isUnLock[tab] = last && player.IsMapCleared(last->mapid);
  }
  StyleTabs();
  co_await NextFrame();
  TutorialManager::instance().TargetUIloadingComplete = true;
}

void MainStoryUI::StyleTabs() {
  // The difficulty's value is used as the tab index, so the enum and the tab arrays must keep the
  // same order.
  const auto shown = static_cast<size_t>(difficulty);
  for (size_t i = 0; i < tags_active.size(); ++i) {
    const bool isShown = i == shown;
    tags_active[i]->SetActive(isShown);
    tags_name[i]->fontSize = isShown ? fontSize_big : fontSize_small;
    if (isUnLock[i]) {
      tags_name[i]->color = palette::kWhite;
      tags_name[i]->outlineColor = fontColor_big_outline;
    } else {
      tags_name[i]->color = isShown ? palette::kWhite : fontColor_small;
      tags_name[i]->outlineColor = isShown ? fontColor_big_outline : fontColor_small_outline;
    }
  }
}

void MainStoryUI::OnClickTagBtn(int tab) {
  if (tab >= 0 && tab < std::ssize(isUnLock) && isUnLock[tab]) {
    // Remembered for an open tab only; a tap on a locked one leaves both the setting and the list
    // as they were.
    host().settings.SetInt(HomeTopUI::KEY_MAIN_STORY_TAG, tab);
    difficulty = static_cast<GameDifficulty>(tab);
    StyleTabs();
    Setup(difficulty);
    return;
  }
  // The difficulty to clear first.
  std::string desc;
  // Tab 2 names Hard and tab 1 names Normal.
  if (tab == 2) desc = LFormat("UI_MAIN_STORY_LOCK_MSG", L("UI_MAIN_STORY_TEXT_HARD"));
  if (tab == 1) desc = LFormat("UI_MAIN_STORY_LOCK_MSG", L("UI_MAIN_STORY_TEXT_NORMAL"));
  OpenInfoDialog({.desc = desc, .onYes = JustClose(), .playSound = false});
}

void MainStoryUI::OnClickBannerCb(int areaId) {
  if (isEntering) return;
  // Stays true, so a second banner cannot change the record while the loading screen is opening.
  isEntering = true;
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // Choosing the area the player is already in leaves the record untouched, progress included.
  if (areaId != player.CurrentAreaID) {
    if (areaId == player.LastAreaID) {
      // Back from a realm or a god realm to the area in progress.
      player.CurrentAreaID = player.LastAreaID;
    } else {
      // A new area starts from nothing. With LastAreaID 12, choosing 12 from a realm keeps
      // LastAreaProgress, while choosing 15 sets both ids to 15 and the progress to 0.
      player.CurrentAreaID = player.LastAreaID = areaId;
      player.LastAreaProgress = 0;
      player.CanJumpToBossArea = false;
    }
    // -1 means no realm is selected; StartSetMapUI takes any other value in either field as being
    // in one.
    player.SelectRealmIdx = -1;
    player.SelectGodRealmIdx = -1;
  }
  StartRoutine(StartEnterMap());
}

Routine MainStoryUI::StartEnterMap() {
  SceneManager& scenes = SceneManager::instance();
  // The loading screen is waited for before the scene changes, and this screen, on which the
  // routine runs, closes last.
  co_await scenes.StartOpenLoadingUI(false);
  scenes.ChangeScene(SceneManager::SCENE_NAME_BATTLE);
  OnClickCloseBtn();
}

void MainStoryUiUnit::setup(const MapData& map, const MapData* reqMap, int currentMapId, Callback<int> cb,
                            bool isInRealm) {
  // Both maps are kept as pointers and read later by the routine and the tap handler, so the table
  // rows must outlive the banner.
  mapData = &map;
  reqMapData = reqMap;
  currentMap = currentMapId;
  m_cb = cb;
  inRealm = isInRealm;
  StartRoutine(StartSetUnit());
}

Routine MainStoryUiUnit::StartSetUnit() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  isLock = mapData->reqMapId != kNoMap && !player.IsMapCleared(mapData->reqMapId);
  // Tested before the cleared state, so a cleared map that is being played again shows as in
  // progress. A map that is neither keeps NEW.
  if (currentMap == mapData->mapid) {
    progress = ClearProgress::ING;
  } else if (player.IsMapCleared(mapData->mapid)) {
    progress = ClearProgress::CLEAR;
  }
  textMapName->text = mapData->name;
  textLevel->text = LFormat("UI_MAIN_STORY_TEXT_LEVEL", mapData->levelMin, mapData->levelMax);
  LoadPicture(*bannerPos, BANNER_PATH + mapData->banner);
  if (isLock) {
    ShowLocked();
  } else {
    co_await ShowOpen();
  }
  co_await NextFrame();
}

void MainStoryUiUnit::ShowLocked() {
  imgTop->SetEnabled(false);
  imgTag->grey = bannerPos->grey = true;
  textMapName->outlineColor = fontColor_grey;
  // Set without a tap, so that OnClickBanner returns at once for a locked map.
  isClick = true;
  textLocker->text = LFormat("UI_MAIN_STORY_TEXT_UNLOCK", reqMapData ? reqMapData->name : std::string());
  for (Object* part : objLock) part->SetActive(true);
  for (Object* part : objunLock) part->SetActive(false);
}

Routine MainStoryUiUnit::ShowOpen() {
  for (const int itemId : mapData->itemids) {
    const ItemData* item = itemId == kNoMap ? nullptr : FindRow<ItemTable>(itemId);
    if (!item) continue;
    // The icon fills what it is put in.
    Object& slot = Object::Create("item_" + std::to_string(itemId), itemCardPos);
    slot.size = kItemIconSize;
    // The icons load one after another, so the progress mark below appears after the last of them.
    // An icon that fails to load leaves its slot empty.
    const auto icon = co_await ResourceManager::instance().StartLoadObject<ItemIconUI>(ItemIconUI::PATH_ASSET, &slot);
    if (icon) icon->Setup(*item, -1, false, true);
  }
  // objProgress follows the order of ClearProgress: ING shows the second object and hides the
  // others.
  for (size_t k = 0; k < objProgress.size(); ++k) objProgress[k]->SetActive(k == static_cast<size_t>(progress));
}

void MainStoryUiUnit::OnClickBanner() {
  if (isClick) return;
  isClick = true;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  // With no current area there is nothing to leave, so no question is asked.
  if (player.CurrentAreaID == -1) return m_cb(mapData->areaid);
  // Resuming reports the player's own area, which may lie further into the map than
  // mapData->areaid.
  if (progress == ClearProgress::ING) return m_cb(inRealm ? player.LastAreaID : player.CurrentAreaID);
  // Moving to another map can reset the area progress, so it is confirmed first. A No or the back
  // key lets the banner answer again; after a Yes it stays shut while the battle loads.
  OpenInfoDialog({.desc = L("UI_MAIN_STORY_GO_TO_BATTLE", true),
                  .onYes = {this, &MainStoryUiUnit::OnGoToBattle},
                  .onNo = {this,
                           [this] {
                             Log::Info("OnClickBtnCancel: cancel");
                             isClick = false;
                           }},
                  // The back key is a No.
                  .onDismissed = {this, [this] { isClick = false; }}});
}

void MainStoryUiUnit::OnGoToBattle() {
  if (!m_cb) {
    Log::Error("callback is null!");
    isClick = false;
    return;
  }
  m_cb(mapData->areaid);
}

}  // namespace ilyra
