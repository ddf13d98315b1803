#pragma once

#include <deque>

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// For the components beside an endless list that fill its rows when they are first made.
class IInfiniteScrollSetup {
 public:
  virtual ~IInfiniteScrollSetup() = default;
  virtual void OnUpdateItem(int itemCount, Object& obj) = 0;
  virtual void OnPostSetupItems() = 0;
};

// A screen with a long list that is shown with a few rows: one that leaves the view goes round to the other end. It
// knows no bounds; its listeners hide rows without data and size `content`.
class IlyraInfiniteScroll : public IlyraUIBase {
  ILYRA_COMPONENT(IlyraInfiniteScroll, IlyraUIBase);

 public:
  ILYRA_NESTED_ENUM(Direction, Vertical, Horizontal);

  // Makes the rows. Called once, when the data is ready.
  void Setup();
  // The distance from one row to the next.
  float itemScale();
  // Falls as the list is scrolled forward.
  float anchoredPosition() const;
  Object& rectTransform() const { return *content; }

  Ref<Object> itemPrototype;
  Ref<Object> content;
  int instantateItemCount = 9;
  Direction direction = Direction::Vertical;
  // Told when a row has been moved to a new index.
  std::vector<Callback<int, Object&>> onUpdateItem;
  // In display order; the first has the index `currentItemNo`.
  std::deque<Ref<Object>> itemList;
  int currentItemNo = 0;
  bool isSetup = false;

 protected:
  void Update() override;

 private:
  void Place(Object& row, int index);
  void Recycle(Object& row, int index);

  float diffPreFramePosition = 0;
  float _itemScale = -1;
};

}  // namespace ilyra
