#include "game/widgets/ilyra_infinite_scroll.h"

#include "engine/scene/declare.h"
#include "engine/ui/scroll_view.h"

namespace ilyra {

ILYRA_DECLARE(IlyraInfiniteScroll) {
  FIELD(itemPrototype);
  FIELD(content);
  FIELD(instantateItemCount);
  FIELD(direction);
}

void IlyraInfiniteScroll::Setup() {
  std::vector<IInfiniteScrollSetup*> fillers;
  for (const auto& component : object().components()) {
    if (auto* filler = dynamic_cast<IInfiniteScrollSetup*>(component.get())) fillers.push_back(filler);
  }
  if (auto* view = object().GetComponentInChildren<ScrollView>()) {
    view->horizontal = direction == Direction::Horizontal;
    view->vertical = direction == Direction::Vertical;
    view->content = content;
  }

  itemPrototype->SetActive(false);
  for (int i = 0; i < instantateItemCount; ++i) {
    Object& row = Object::Instantiate(*itemPrototype, content);
    row.name = fmt::format("{}{:02}", itemPrototype->name, i);
    Place(row, i);
    itemList.emplace_back(&row);
    row.SetActive(true);
    for (IInfiniteScrollSetup* filler : fillers) filler->OnUpdateItem(i, row);
  }
  for (IInfiniteScrollSetup* filler : fillers) filler->OnPostSetupItems();
  isSetup = true;
}

float IlyraInfiniteScroll::itemScale() {
  if (_itemScale == -1 && itemPrototype)
    _itemScale = itemPrototype->rect().size()[direction == Direction::Vertical ? 1 : 0];
  return _itemScale;
}

float IlyraInfiniteScroll::anchoredPosition() const {
  return direction == Direction::Vertical ? -content->position.y : content->position.x;
}

void IlyraInfiniteScroll::Update() {
  const float pitch = itemScale();
  if (!isSetup || itemList.empty() || pitch <= 0) return;
  while (anchoredPosition() - diffPreFramePosition < -2 * pitch) {
    diffPreFramePosition -= pitch;
    std::ranges::rotate(itemList, itemList.begin() + 1);
    Recycle(*itemList.back(), currentItemNo + instantateItemCount);
    ++currentItemNo;
  }
  while (anchoredPosition() - diffPreFramePosition > 0) {
    diffPreFramePosition += pitch;
    std::ranges::rotate(itemList, itemList.end() - 1);
    Recycle(*itemList.front(), --currentItemNo);
  }
}

void IlyraInfiniteScroll::Place(Object& row, int index) {
  const float distance = itemScale() * static_cast<float>(index);
  row.position = direction == Direction::Vertical ? Vec2(row.position.x, -distance) : Vec2(distance, row.position.y);
}

void IlyraInfiniteScroll::Recycle(Object& row, int index) {
  Place(row, index);
  for (const auto& listener : onUpdateItem) listener(index, row);
}

}  // namespace ilyra
