/*
 * Lists the realms of the chosen tab as banners and takes the player into battle in one of them.
 * `Setup` rebuilds the banners through a routine that works out from the player's cleared masks
 * which ones are locked. A tap on an open banner opens `GodRealmUI` and hands it the realm
 * together with this window's callback, `OnClickBannerCb`, which takes the cost, records the
 * choice and starts the change of scene.
 */
#include "game/home/realms/field_of_god_ui.h"

#include "engine/scene/declare.h"
#include "engine/ui/scroll_view.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/rows.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/realms/god_realm_ui.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

constexpr float fontSize_big = 32;
constexpr float fontSize_small = 30;
constexpr int kAlwaysOpen = -1;
constexpr int kMaskBits = 64;

// The id is wrapped into 0 to 63, because a shift by a negative count or by 64 and more is
// undefined: 70 tests bit 6 and -1 tests bit 63.
bool IsBitSet(int64_t mask, int id) { return (mask >> (((id % kMaskBits) + kMaskBits) % kMaskBits) & 1) != 0; }

}  // namespace

ILYRA_DECLARE(FieldOfGodUI) {
  FIELD(unit);
  FIELD(content);
  FIELD(tags_active);
  FIELD(tags_name);
  FIELD(img_tagOutline);
  FIELD(img_bannerOutline);
  FIELD(img_tagOutlineLock);
  FIELD(img_bannerOutlineLock);
  FIELD(fontColor_big);
  FIELD(fontColor_small);
  HANDLER(OnClickTagBtn);
}

ILYRA_DECLARE(FieldOfGodUiUnit) {
  FIELD(bannerPos);
  FIELD(CharaPos);
  FIELD(textBossName);
  FIELD(textTag);
  FIELD(textLocker);
  FIELD(textDifficulty);
  FIELD(cost);
  FIELD(bgAndTag);
  FIELD(objLock);
  FIELD(objunLock);
  FIELD(bannerGrey);
  FIELD(bossLockBgColor);
  FIELD(FairyLockBgColor);
  FIELD(CharaCutLockColor);
  FIELD(fontColor_grey);
  HANDLER(OnClickBanner);
}

// The result indexes both the banner and the tag outlines, so each list needs at least three
// pictures. Difficulties not named here share the first.
int FrameOfDifficulty(GodRealmDifficulty difficulty) {
  using enum GodRealmDifficulty;
  switch (difficulty) {
    case hard:
      return 1;
    case nightmare:
    case fairyqueen:
      return 2;
    default:
      return 0;
  }
}

std::string_view DifficultyTextId(GodRealmDifficulty difficulty) {
  using enum GodRealmDifficulty;
  switch (difficulty) {
    case easy:
      return "UI_MAIN_STORY_TEXT_EASY";
    case normal:
      return "UI_MAIN_STORY_TEXT_NORMAL";
    case hard:
      return "UI_MAIN_STORY_TEXT_HARD";
    case nightmare:
      return "UI_MAIN_STORY_TEXT_NIGHTMARE";
    case fairyqueen:
      return "UI_FIELD_OF_GOD_VERY_DIFFICULTE";
    case god01:
      return "UI_FIELD_OF_GOD_GOD01";
    case god02:
      return "UI_FIELD_OF_GOD_GOD02";
    case god03:
      return "UI_FIELD_OF_GOD_GOD03";
    case god04:
      return "UI_FIELD_OF_GOD_GOD04";
    case god05:
      return "UI_FIELD_OF_GOD_GOD05";
  }
  return {};
}

void FieldOfGodUI::Setup() {
  // Switching tabs quickly could otherwise leave an earlier routine running beside the new one,
  // both working on `units`.
  settingUp.Kill();
  settingUp = StartRoutine(StartSetup());
}

Routine FieldOfGodUI::StartSetup() {
  DestroyRows(units);
  if (auto* scroll = content->GetComponentInParents<ScrollView>()) scroll->ScrollToTop();
  const GodRealmTable* realms = LoadedTable<GodRealmTable>();
  if (!realms) co_return;
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  int index = 0;
  for (const GodRealmData* realm : realms->GetGodRealmDataList(godRealmTab)) {
    FieldOfGodUiUnit& banner = AddRow(*unit, content, index++);
    units.emplace_back(&banner);
    bool isLock = false;
    std::string reason;
    // A requirement is a cleared map or a cleared god realm, each kept in a mask of its own; a
    // type other than `mapId` is treated as a god realm. The reason is built even for an open
    // realm and dropped when the banner is set up.
    if (realm->reqId != kAlwaysOpen) {
      if (realm->reqType == GodRealmReqType::mapId) {
        isLock = !IsBitSet(player.ClearMap, realm->reqId);
        reason = LFormat("UI_MAIN_STORY_LOCK_MSG", L("UI_MAIN_STORY_TEXT_NORMAL"));
      } else {
        isLock = !IsBitSet(player.ClearGodRealm, realm->reqId);
        const GodRealmData* required = realms->GetRequestData(realm->reqId);
        reason = LFormat("UI_MAIN_STORY_TEXT_UNLOCK", required ? required->name : std::string());
      }
    }
    const size_t frame = static_cast<size_t>(FrameOfDifficulty(realm->difficulty));
    // The frame index is used only for an open realm. A locked one has the same pair of pictures
    // at every difficulty.
    banner.Setup(isLock, isLock ? img_bannerOutlineLock : img_bannerOutline.at(frame),
                 isLock ? img_tagOutlineLock : img_tagOutline.at(frame), *realm, isLock ? reason : std::string(),
                 {this, &FieldOfGodUI::OnClickBannerCb});
  }
  co_await NextFrame();
  TutorialManager::instance().TargetUIloadingComplete = true;
}

void FieldOfGodUI::OnClickTagBtn(int tab) {
  // The two tag lists run in parallel, and their index is also cast to `GodRealmTab`, so their
  // order must follow the enum.
  for (size_t i = 0; i < tags_active.size(); ++i) {
    const bool isChosen = static_cast<int>(i) == tab;
    tags_active[i]->SetActive(isChosen);
    tags_name[i]->fontSize = isChosen ? fontSize_big : fontSize_small;
    tags_name[i]->outlineColor = isChosen ? fontColor_big : fontColor_small;
  }
  godRealmTab = static_cast<GodRealmTab>(tab);
  Setup();
}

void FieldOfGodUI::OnClickBannerCb(int godRealmId, int areaId, int costBp) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // The flag is tested before the cost is taken, so a second call cannot pay again. It is set only
  // once `UpdateBP` succeeds, so a refused payment leaves the player free to try again.
  if (isGoing || !player.UpdateBP(-costBp)) return;
  isGoing = true;
  // `LastAreaID` takes the current area only while no realm of either kind is selected. Otherwise
  // `CurrentAreaID` may already be a realm's, and copying it would lose the area from before.
  if (player.SelectRealmIdx == -1 && player.SelectGodRealmIdx == -1) player.LastAreaID = player.CurrentAreaID;
  player.CurrentAreaID = areaId;
  player.SelectRealmIdx = -1;
  player.SelectGodRealmIdx = godRealmId;
  IlyraAnalyticsManager::LogGodRealm("enter", std::to_string(godRealmId));
  TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::GOD_REALM);
  StartRoutine(StartEnter());
}

Routine FieldOfGodUI::StartEnter() {
  SceneManager& scenes = SceneManager::instance();
  // The loading screen is awaited before the scene change is asked for, and this window closes
  // last.
  co_await scenes.StartOpenLoadingUI(false);
  scenes.ChangeScene(SceneManager::SCENE_NAME_BATTLE);
  IlyraUIBase::OnClickCloseBtn();
}

void FieldOfGodUI::OnClickCloseBtn() { IlyraUIBase::OnClickCloseBtn(); }

void FieldOfGodUiUnit::Setup(bool lock, PictureRef bannerFrame, PictureRef tagFrame, const GodRealmData& data,
                             std::string reason, FieldOfGodUI::OnClickBannerCallback cb) {
  isLock = lock;
  // Only a pointer is kept for `OpenGodRealm`, so the table row must outlive the banner.
  godRealmData = &data;
  godRealmTab = data.tab;
  reqGodRealmBossName = std::move(reason);
  m_cb = cb;
  bgAndTag[0]->picture = std::move(bannerFrame);
  bgAndTag[1]->picture = std::move(tagFrame);
  textBossName->text = data.name;
  textTag->text = data.title;
  textDifficulty->text = L(DifficultyTextId(data.difficulty));
  LoadPicture(*bannerPos, "MainStoryBanner/" + data.bg);
  LoadPicture(*CharaPos, "CharaCut/" + data.chara);
  if (isLock) {
    // A locked banner borrows the tap flag: set here, it makes `OnClickBanner` return at once.
    // This method does not undo the locked look or put out cost pips, so it expects a newly made
    // banner, which is what `StartSetup` gives it.
    isClick = true;
    textLocker->text = reqGodRealmBossName;
    for (Object* part : objLock) part->SetActive(true);
    for (Object* part : objunLock) part->SetActive(false);
    bannerPos->grey = true;
    textTag->outlineColor = textBossName->outlineColor = fontColor_grey;
    bannerGrey->object().SetActive(true);
    bannerGrey->color = godRealmTab == GodRealmTab::fairy ? FairyLockBgColor : bossLockBgColor;
    CharaPos->color = CharaCutLockColor;
    return;
  }
  // A cost of 3 lights the first three pips. Anything above `BP_COST_MAX` lights that many, so
  // `cost` needs at least `BP_COST_MAX` entries.
  for (int pip = 0; pip < std::min(data.bpCost, BP_COST_MAX); ++pip) cost[pip]->SetActive(true);
}

void FieldOfGodUiUnit::OnClickBanner() {
  if (isClick) return;
  // Further taps are ignored until `OpenGodRealm` knows whether the window opened.
  isClick = true;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  StartRoutine(OpenGodRealm());
}

Routine FieldOfGodUiUnit::OpenGodRealm() {
  const Ref<GodRealmUI> window = co_await Open<GodRealmUI>(GodRealmUI::PATH_ASSET);
  // A window that could not be opened lets the banner answer again.
  isClick = false;
  if (window && godRealmData) window->Setup(*godRealmData, m_cb);
}

}  // namespace ilyra
