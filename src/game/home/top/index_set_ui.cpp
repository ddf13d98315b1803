/*
 * Fills the look chooser with rows for one tab at a time and turns taps on them into previews.
 * Setup stores the current ids and the close callback, then starts a routine that rebuilds the
 * list; a tab tap goes through Setup again with the ids held so far. A row's tap first reaches
 * OnClickUnitCB, which moves the highlight and the stored id, and then goes out as a
 * HomeTopChangeSetting event. On closing, HomeTopRevertSetting is sent before the callback runs.
 */
#include "game/home/top/index_set_ui.h"

#include "engine/scene/declare.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/screens/rows.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/top/home_look.h"
#include "game/story/tips/tip_manager.h"

namespace ilyra {
namespace {

constexpr const char* PORTRAIT_ICON_PATH = "PartnerIcon/";
constexpr const char* LOCATION_ICON_PATH = "LocationIcon/";
constexpr size_t kCharaTab = 0;
constexpr size_t kBgTab = 1;

}  // namespace

ILYRA_DECLARE(IndexSetUI) {
  FIELD(unitChara);
  FIELD(unitBg);
  FIELD(contentChara);
  FIELD(contentBg);
  FIELD(scrollViewChara);
  FIELD(scrollViewBg);
  FIELD(tags_active);
  FIELD(tags_name);
  FIELD(fontColor_SelectOutline);
  FIELD(fontColor_Unselect);
  FIELD(fontColor_UnselectOutline);
  HANDLER(OnClickTagBtn);
  HANDLER(OnClickSaveSettingBtn);
}

ILYRA_DECLARE(IndexSetUiUnit) {
  FIELD(iconPos);
  FIELD(imgBg);
  OPTIONAL_FIELD(textBgName);
  OPTIONAL_FIELD(imgTip);
  OPTIONAL_FIELD(imgLock);
  FIELD(imgColor_grey);
  HANDLER(OnClickUnit);
}

void IndexSetUI::Setup(IndexSetType type, int bgId, int charaId, Callback<> cb) {
  indexSetType = type;
  nowBgId = bgId;
  nowCharaId = charaId;
  m_cb = cb;
  StyleTabs();
  // Setup runs again on a tab tap, so a fill routine left from the tab before is dropped in favour
  // of the new one.
  settingUp.Kill();
  settingUp = StartRoutine(StartSetUI());
}

Routine IndexSetUI::StartSetUI() {
  DestroyRows(units);
  // The old rows go before the table is looked up, so a missing table leaves an empty list and not
  // the rows of the other tab.
  const IndexSetTable* looks = LoadedTable<IndexSetTable>();
  if (!looks) co_return;
  const LookProgress progress = CurrentLookProgress();
  const bool isChara = indexSetType == IndexSetType::defaultChara || indexSetType == IndexSetType::chara;
  scrollViewChara->SetActive(isChara);
  scrollViewBg->SetActive(!isChara);
  IndexSetUiUnit& unit = isChara ? *unitChara : *unitBg;
  Object* content = isChara ? contentChara.get() : contentBg.get();
  const int selectedId = isChara ? nowCharaId : nowBgId;
  int index = 0;
  for (const IndexSetData* look : looks->GetDataList(indexSetType)) {
    IndexSetUiUnit& entry = AddRow(unit, content, index);
    // The number given to the row is its place in `units`, 0 for the first, and OnClickUnitCB
    // finds the row by it. A row must therefore not be skipped between here and emplace_back.
    entry.setup(*look, IsLookLocked(*look, progress), index++, look->id == selectedId,
                {this, &IndexSetUI::OnClickUnitCB});
    units.emplace_back(&entry);
  }
  if (auto* scroll = content->GetComponentInParents<ScrollView>()) scroll->ScrollToTop();
  co_await NextFrame();
}

void IndexSetUI::StyleTabs() {
  const size_t selected =
      indexSetType == IndexSetType::background || indexSetType == IndexSetType::defaultBg ? kBgTab : kCharaTab;
  for (size_t i = 0; i < tags_active.size(); ++i) {
    const bool isSelected = i == selected;
    // The selected tab's button is switched off, so tapping it does not rebuild the list.
    tags_active[i]->interactable = !isSelected;
    if (auto* face = tags_active[i]->object().GetComponent<Image>())
      face->color = isSelected ? palette::kWhite : palette::kClear;
    tags_name[i]->color = isSelected ? palette::kWhite : fontColor_Unselect;
    tags_name[i]->outlineColor = isSelected ? fontColor_SelectOutline : fontColor_UnselectOutline;
  }
}

void IndexSetUI::OnClickTagBtn(int type) {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  // `type` is an IndexSetType value as set on the button, not a tab index.
  Setup(static_cast<IndexSetType>(type), nowBgId, nowCharaId, m_cb);
}

void IndexSetUI::OnClickUnitCB(int index) {
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i]) units[i]->SetSelected(static_cast<int>(i) == index);
  }
  // The id is stored for a locked row too; the lock travels separately, in the event that the row
  // sends.
  if (index >= 0 && index < std::ssize(units) && units[index]) {
    const int id = units[index]->Data()->id;
    (indexSetType == IndexSetType::chara ? nowCharaId : nowBgId) = id;
  }
  TipManager::instance().CheckHomeTopSetting();
}

void IndexSetUI::OnClickSaveSettingBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_OPEN);
  // Nothing is saved here: closing leads to OnDismissed, the same way out as the back key.
  OnClickCloseBtn();
}

// The close button and the back key both come here: the look is kept or brought back, and the home screen shows its
// hidden parts again.
void IndexSetUI::OnDismissed() {
  SendEvent(EventID::HomeTopRevertSetting, false);
  m_cb();
  IlyraUIBase::OnDismissed();
}

void IndexSetUiUnit::setup(const IndexSetData& data, bool lock, int index, bool selected, Callback<int> cb) {
  // The row keeps a pointer into the table, so the table's data has to outlive it.
  indexSetData = &data;
  isLock = lock;
  idx = index;
  m_cb = cb;
  imgBg->SetActive(selected);
  if (textBgName) textBgName->text = data.name;
  LoadPicture(*iconPos, (data.IsPortrait() ? PORTRAIT_ICON_PATH : LOCATION_ICON_PATH) + data.icon);
  if (imgLock) imgLock->SetActive(lock);
  if (lock) {
    iconPos->color = imgColor_grey;
    iconPos->grey = true;
    // This undoes the highlight set above. OnClickUnit ignores a row whose imgBg is active, so a
    // locked row stays tappable even when its id is the stored one.
    imgBg->SetActive(false);
    if (imgTip) imgTip->SetActive(false);
  } else if (data.IsPortrait() && imgTip) {
    imgTip->SetActive(TipManager::instance().CheckSingleHomeTopSettingTip(data.reqId));
  }
}

void IndexSetUiUnit::SetSelected(bool selected) { imgBg->SetActive(selected); }

void IndexSetUiUnit::OnClickUnit() {
  // The highlight doubles as the mark of the current choice: a second tap on it makes no sound and
  // sends no event.
  if (!indexSetData || imgBg->IsActive()) return;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  if (!isLock && indexSetData->type == IndexSetType::chara) {
    // Marked as seen before m_cb, because m_cb ends in CheckHomeTopSetting, which should find this
    // look already seen.
    TipManager::instance().SetHomeSettingSeen(indexSetData->reqId);
    if (imgTip) imgTip->SetActive(false);
  }
  m_cb(idx);
  SendEvent(EventID::HomeTopChangeSetting, indexSetData->id, isLock);
}

}  // namespace ilyra
