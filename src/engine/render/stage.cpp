/*
 * Walks the scene tree into a flat list of visuals with their final appearances, then sorts it by
 * view and order, so that drawing runs forwards through it and hit testing backwards. Collect must
 * fill `views` before the walk, because Visit looks layers up there. `places` runs alongside
 * `items` and tells Draw which view each item belongs to. HitTest collects nothing itself and goes
 * by the last list made.
 */
#include "engine/render/stage.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace ilyra {

const std::vector<StageItem>& Stage::Collect() {
  // Layer 0 is fixed to the canvas, over all cameras.
  static constexpr int kCanvasLayer[] = {0};
  views.clear();
  Camera::CollectActive(cameras);
  for (const Camera* camera : cameras) {
    views.push_back({camera->View(), camera->View().Inverse(), camera->layers, camera->blur});
  }
  // The last view, and so drawn after the cameras' views. The walk starts in it.
  views.push_back({.layers = kCanvasLayer});

  items.clear();
  places.clear();
  Visit(World::current().root(), {.rect = kCanvasRect}, {.view = static_cast<int>(views.size()) - 1});
  SortItems();
  return items;
}

// `place` is passed by value, so a layer or an order set here reaches the object's descendants but
// not its siblings.
void Stage::Visit(const Object& object, const Appearance& parent, Place place) {
  Appearance appearance = parent;
  if (object.layer) ChangeLayer(*object.layer, appearance, place);
  if (object.order) place.order = *object.order;
  appearance.transform = appearance.transform * object.TransformIn(parent.rect);
  appearance.rect = object.RectIn(parent.rect);

  // All effects are applied before any item is stored, so the order of an object's components
  // doesn't decide which of them are affected.
  for (const auto& component : object.components()) {
    if (component->AsVisual() && component->IsActiveAndEnabled()) component->AsVisual()->Affect(appearance);
  }
  for (const auto& component : object.components()) {
    // Affect has run even on an unseen layer, since a child may change back to a layer that is
    // shown.
    if (!component->AsVisual() || !component->IsActiveAndEnabled() || place.view == kUnseen) continue;
    places.emplace_back(place, items.size());
    items.push_back({component->AsVisual(), appearance});
  }
  for (const auto& child : object.childObjects()) {
    if (child->active && !child->isDoomed && child->z > Placement::kHiddenZ) Visit(*child, appearance, place);
  }
}

void Stage::ChangeLayer(int layer, Appearance& appearance, Place& place) const {
  const auto view = std::ranges::find_if(views, [layer](const View& v) { return std::ranges::count(v.layers, layer); });
  const int next = view == views.end() ? kUnseen : static_cast<int>(view - views.begin());
  if (next == place.view) return;
  // Leaves the old view for the world, then enters the new one, so the object keeps its place in
  // the world. On an unseen layer the transform stays in world space, and one of the two steps
  // falls away.
  if (place.view != kUnseen) appearance.transform = views[place.view].inverse * appearance.transform;
  if (next != kUnseen) appearance.transform = view->transform * appearance.transform;
  place.view = next;
}

void Stage::SortItems() {
  if (std::ranges::is_sorted(places)) return;
  // The index in each pair breaks ties, so items of equal view and order stay in tree order.
  // Afterwards places[n] still gives the view of items[n], which Draw relies on, though its index
  // is the old one.
  std::ranges::sort(places);
  items.swap(unsorted);
  items.clear();
  for (const auto& [place, index] : places) items.push_back(unsorted[index]);
}

const StageItem* Stage::HitTest(Vec2 point) const {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const Appearance& look = item->appearance;
    // The bounds respect the clip, but those of a turned rectangle are larger than it is, so the
    // point is also tested in the object's own space.
    if (item->visual->TakesTaps() && look.blocksRaycasts && look.VisibleBounds().Contains(point) &&
        look.rect.Contains(look.transform.Inverse().Point(point))) {
      return &*item;
    }
  }
  return nullptr;
}

void Stage::Draw(DrawList& list) {
  Collect();
  size_t next = 0;
  for (size_t view = 0; view < views.size(); ++view) {
    // `next` carries on from view to view, which works only because the items are sorted by view.
    for (; next < items.size() && places[next].first.view == static_cast<int>(view); ++next) {
      const auto& [visual, appearance] = items[next];
      if (appearance.tint.a <= 0 || appearance.clip.IsEmpty()) continue;
      list.SetClip(appearance.clip);
      visual->Draw(list, appearance);
    }
    // Comes after the view's own items, so it blurs them and all beneath, but nothing that later
    // views draw.
    if (views[view].blur > 0) list.BlurDrawn(views[view].blur);
  }
  // Keeps the last item's clip from cutting what is added to the list afterwards.
  list.SetClip(kCanvasRect);
}

}  // namespace ilyra
