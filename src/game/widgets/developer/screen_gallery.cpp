/*
 * Opens common screens with sample content and logs what comes back. Start fills two icons and has
 * the loading screen taken away once the scene change is over; from then on each button opens a
 * screen or starts an effect independently of the others. Answers go through Heard into the log,
 * where a run can be followed. Sample rows are looked up in the tables when they are needed, and a
 * missing one is left out.
 */
#include "game/widgets/developer/screen_gallery.h"

#include "engine/scene/declare.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/dialogs/language_ui.h"
#include "game/widgets/ilyra_infinite_scroll.h"
#include "game/widgets/rewards/get_reward_ui.h"

namespace ilyra {
namespace {

// Rows that the sample world is sure to have: two weapons of different rarity, and items of several kinds.
constexpr int kSampleWeapons[] = {1011, 1043};
constexpr std::pair<int, int> kSampleItems[] = {{104, 12}, {201, 3}, {701, 1}};

std::vector<const WeaponData*> SampleWeapons() {
  std::vector<const WeaponData*> weapons;
  // An id without a row is skipped, so the result may be shorter or empty, and a caller must check
  // before it takes the front or back.
  for (const int id : kSampleWeapons) {
    if (const WeaponData* weapon = FindRow<WeaponTable>(id)) weapons.push_back(weapon);
  }
  return weapons;
}

std::vector<RewardItemData> SampleItems() {
  std::vector<RewardItemData> items;
  for (const auto& [id, count] : kSampleItems) {
    if (const ItemData* item = FindRow<ItemTable>(id)) items.emplace_back(*item, count);
  }
  return items;
}

}  // namespace

ILYRA_DECLARE(ScreenGallery) {
  FIELD(itemIcon);
  FIELD(weaponIcon);
  FIELD(typewriter);
  HANDLER(OnClickInfo);
  HANDLER(OnClickCost);
  HANDLER(OnClickRewards);
  HANDLER(OnClickTypewriter);
  HANDLER(OnClickList);
  HANDLER(OnClickLanguage);
}

void ScreenGallery::Start() {
  // With the rows present, the item icon gets item 104 with a count of 12, and the weapon icon
  // gets 1043, the last in its list.
  if (const std::vector<RewardItemData> items = SampleItems(); !items.empty()) itemIcon->Setup(items.front());
  if (const std::vector<const WeaponData*> weapons = SampleWeapons(); !weapons.empty()) {
    weaponIcon->Setup(*weapons.back(), 3);
  }
  StartRoutine(Uncover());
}

Routine ScreenGallery::Uncover() {
  SceneManager& scenes = SceneManager::instance();
  // The scene change may still be under way when Start runs, so closing has to wait for its end.
  co_await Until([&scenes] { return scenes.CurrentLoadingScene().empty(); });
  // There are two kinds of loading screen, and only the one in use is closed.
  scenes.IsEdLoading() ? scenes.CloseEdLoadingUI() : scenes.CloseLoadingUI();
}

void ScreenGallery::Heard(std::string_view answer) { Log::Info("ScreenGallery: {}", answer); }

void ScreenGallery::OnClickInfo() {
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_OPEN);
  // Yes, no and dismissal each log a line of their own, so the log shows which way the dialog
  // ended.
  OpenInfoDialog({.title = L("DEV_GALLERY_INFO_TITLE"),
                  .desc = L("DEV_GALLERY_INFO_DESC", true),
                  .onYes = {this, [this] { Heard("the message was answered yes"); }},
                  .onNo = {this, [this] { Heard("the message was answered no"); }},
                  .onDismissed = {this, [this] { Heard("the message went away unanswered"); }}});
}

void ScreenGallery::OnClickCost() {
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_OPEN);
  // The 50 is only part of the text, and nothing is charged here. A no closes the dialog without a
  // log line.
  OpenCostDialog({.title = L("DEV_GALLERY_COST_TITLE"),
                  .desc = LFormat("DEV_GALLERY_COST_DESC", 50),
                  .onYes = {this, [this] { Heard("the cost was answered yes"); }},
                  .onNo = JustClose(),
                  .onDismissed = {this, [this] { Heard("the cost went away unanswered"); }}});
}

void ScreenGallery::OnClickRewards() {
  UIManager::instance().OpenUI<GetRewardUI>(GetRewardUI::PATH_ASSET, {this, [](GetRewardUI* rewards) {
                                                                        if (rewards)
                                                                          rewards->Setup(SampleWeapons(),
                                                                                         SampleItems());
                                                                      }});
}

void ScreenGallery::OnClickTypewriter() {
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  // Set before the effect starts, so that it has the new text to type.
  typewriter->textComp->text = L("DEV_GALLERY_STORY", true);
  typewriter->StartEffect({this, [this] { Heard("the typewriter has finished"); }}, kTypewriterSpeed);
}

void ScreenGallery::OnClickList() {
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_OPEN);
  UIManager::instance().OpenUI<IlyraInfiniteScroll>(kListScreen,
                                                    {this, [this](IlyraInfiniteScroll* list) {
                                                       if (!list) return;
                                                       // Makes the content as high as a hundred rows: an
                                                       // itemScale of 60 would give 6000.
                                                       list->content->size.y = list->itemScale() * kListRows;
                                                       // Added before Setup, so that updates sent during it
                                                       // are heard.
                                                       list->onUpdateItem.push_back({this, &ScreenGallery::FillRow});
                                                       list->Setup();
                                                       // Fills the rows that exist after Setup by hand,
                                                       // numbering them from 0. Later changes come through
                                                       // onUpdateItem.
                                                       for (int i = 0; const auto& row : list->itemList) {
                                                         FillRow(i++, *row);
                                                       }
                                                     }});
}

// A row past the end of the data is hidden, as the lists of the game do it.
void ScreenGallery::FillRow(int index, Object& row) {
  // Indexes 0 to 99 show the row, while -1 and 100 hide it.
  row.SetActive(index >= 0 && index < kListRows);
  // The label counts from 1, so index 0 gets the number 1 and index 99 gets 100.
  if (Text* label = row.GetComponentInChildren<Text>()) label->text = LFormat("DEV_GALLERY_ROW", index + 1);
}

void ScreenGallery::OnClickLanguage() {
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_OPEN);
  UIManager::instance().OpenUI<LanguageUI>(LanguageUI::PATH_ASSET);
}

}  // namespace ilyra
