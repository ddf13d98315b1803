/*
 * Keeps the log as a list of pooled rows, newest first. Each message clears out returned rows,
 * puts a new one in front, retires the oldest if the places run out and slides the rows to their
 * places.
 */
#include "game/combat/effects/gains/log_ui.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(LogUI) {
  FIELD(imageLogBg_0);
  FIELD(listPos);
}

void LogUI::OnEnable() { subscriptions.Add(EventID::LogUISetMessage, this, &LogUI::OnLogUISetMessage); }

void LogUI::OnLogUISetMessage(const EventArgs& args) {
  // Has to come before the pool is asked for a row, or a reused row could stand in the list twice.
  std::erase_if(listLogUiItem, [](const LogUIItem* row) { return !row || !row->IsLent(); });

  ObjectPoolData& entry = ObjectPoolManager::instance().EnableObject(KEY_LOG_ITEM_NAME, *imageLogBg_0);
  const Ref<LogUIItem> row = entry.go->GetComponent<LogUIItem>();
  row->Setup(entry, args);
  listLogUiItem.insert(listLogUiItem.begin(), row);
  // With three places, a fourth row sends the oldest back, so every row left has an entry in
  // `listPos`.
  if (listLogUiItem.size() > listPos.size()) {
    listLogUiItem.back()->DisableItem();
    listLogUiItem.pop_back();
  }
  SlideRows();
}

void LogUI::SlideRows() {
  constexpr float kSlideSeconds = 0.3f;
  for (size_t place = 0; place < listLogUiItem.size(); ++place) {
    Object& row = listLogUiItem[place]->object();
    Tween::Cancel(row);
    // The newest row comes in from one canvas width to the side. The others start at the place
    // before their own, even if their last slide was cut short.
    row.position = place == 0 ? Vec2(kCanvasSize.x, 0) : Vec2(0, listPos[place - 1]);
    Tween::Move(row, {0, listPos[place]}, kSlideSeconds).WithEase(Ease::outQuad);
  }
}

}  // namespace ilyra
