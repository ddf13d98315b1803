/*
 * Answers what is visible and where a tap would land, from the stage items collected when the View
 * is made. Find turns a target into sightings ordered from back to front, each with an object, its
 * first item and its bounds. AimAt tests the centre of each sighting against the stage, while
 * DrawnOver and ShowsThrough take the last sighting and draw the items from its first one onwards
 * to see what lies on top. The order of the items is the drawing order, and all of this depends on
 * it.
 */
#include "play/view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace ilyra::play {
namespace {

// Anything with less alpha than this counts as not drawn, whether it is an item, a text or the
// corner of a quad.
constexpr float kFaintestAlpha = 0.01f;
constexpr std::string_view kScreenClass = "IlyraUIBase";

// What has no rectangle of its own (a rig, a particle system) is where its origin is.
bool IsVisible(const StageItem& item) {
  const Appearance& look = item.appearance;
  if (look.tint.a < kFaintestAlpha) return false;
  return look.rect.IsEmpty() ? look.clip.Contains(look.transform.origin) : !look.VisibleBounds().IsEmpty();
}

std::string VisibleText(const StageItem& item) {
  const auto* text = dynamic_cast<const Text*>(item.visual);
  return text && text->color.a >= kFaintestAlpha && IsVisible(item) ? text->PlainText() : "";
}

const Control* VisibleControl(const StageItem& item) {
  return IsVisible(item) ? dynamic_cast<const Control*>(item.visual) : nullptr;
}

// A handler may be given in full or without what precedes the first dot: "Menu.OnPlay" answers to
// "Menu.OnPlay" and "OnPlay". Without a dot, find gives npos, npos + 1 wraps to 0, and the whole
// name is compared again.
bool IsBoundTo(const Control* control, std::string_view handler) {
  return control && std::ranges::any_of(control->HandlerNames(), [handler](std::string_view bound) {
           return bound == handler || bound.substr(bound.find('.') + 1) == handler;
         });
}

// The nearest control that takes taps, starting with the object itself. One that isn't
// interactable still counts here, so that AimAt can report it as disabled rather than as out of
// reach.
const Control* ControlAround(const Object* object) {
  for (; object; object = object->parent()) {
    const auto* control = object->GetComponent<Control>();
    if (control && control->IsActiveAndEnabled() && control->TakesTaps()) return control;
  }
  return nullptr;
}

bool IsAtOrBelow(const Object& object, const Object& ancestor) {
  return &object == &ancestor || object.IsInside(ancestor);
}

// Leaves out the root, which has no parent: a Play below a Menu below the root gives "Menu/Play".
std::string PathOf(const Object& object) {
  const Object* parent = object.parent();
  return parent && parent->parent() ? PathOf(*parent) + '/' + object.name : object.name;
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// "row/label" is a "label" anywhere below a "row".
bool HasName(const Object& object, std::string_view name) {
  if (object.name == name) return true;
  // The last part must be this object's own name, and the rest is asked of every ancestor in turn,
  // so levels may be skipped. "a/b/c" fits a c that has somewhere above it a b that has somewhere
  // above it an a.
  const size_t slash = name.rfind('/');
  if (slash == std::string_view::npos || object.name != name.substr(slash + 1)) return false;
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (HasName(*above, name.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

bool View::Shows(const Target& target) const {
  if (target.kind == Target::Kind::Point) return PointerRouter::ControlAt(stage, target.point) != nullptr;
  return !Find(target).empty();
}

Aim View::AimAt(const Target& target) const {
  if (target.kind == Target::Kind::Point) {
    const Control* control = PointerRouter::ControlAt(stage, target.point);
    // A point has no obstacle to report; one where no control would take the tap counts as
    // disabled.
    return {.point = target.point, .isDisabled = !control || !control->IsInteractable()};
  }
  Aim best{.obstacle = "it is not there"};
  bool isReached = false;
  for (const Sighting& sighting : Find(target)) {
    Aim aim = AimAt(sighting, target.kind == Target::Kind::Handler);
    // Sightings come from back to front. One within reach gives way only to a later one within
    // reach, and one out of reach gives way to any later one. So the result is the topmost that
    // can be tapped or, if there is none, the topmost with its obstacle.
    if (isReached && !aim.obstacle.empty()) continue;
    isReached = aim.obstacle.empty();
    best = std::move(aim);
  }
  return best;
}

Aim View::AimAt(const Sighting& sighting, bool needsOwnControl) const {
  const Vec2 point = sighting.bounds.center();
  const StageItem* hit = stage.HitTest(point);
  const Control* taker = PointerRouter::ControlAt(stage, point);
  const Control* own = ControlAround(sighting.object);

  // For a label inside a button, own is the button, so a tap on the label that goes to the button
  // has reached its target.
  bool isReached = own && taker == own;
  // A handler target has to get the tap through its own control, so the looser rules below are not
  // for it.
  if (!needsOwnControl) {
    // A part of it may take the tap. A mere picture or label passes it on to whatever lies under it.
    isReached |= hit && IsAtOrBelow(hit->visual->object(), *sighting.object);
    // With no control around it, the target is reached if nothing is hit or if the hit lies
    // further back. Comparing the pointers works because both items lie in one array in drawing
    // order.
    isReached |= !own && (!hit || hit < sighting.item);
  }
  if (isReached) return {.point = point, .isDisabled = taker && !taker->IsInteractable()};
  return {point, hit ? fmt::format("\"{}\" would take the tap", PathOf(hit->visual->object())) : "it takes no taps"};
}

std::string View::DrawnOver(const Target& target) const {
  const std::vector<Sighting> found = Find(target);
  if (found.empty()) return "it is not there";
  const Sighting& sighting = found.back();
  const auto first = std::ranges::find(items, sighting.item, [](const StageItem& item) { return &item; });
  DrawList drawn;
  // Items before the first one of the target lie under it and can't cover it.
  for (auto item = first; item != items.end(); ++item) {
    if (IsAtOrBelow(item->visual->object(), *sighting.object) || !IsVisible(*item)) continue;
    drawn.Clear();
    item->visual->Draw(drawn, item->appearance);
    for (const Quad& quad : drawn.quads()) {
      // One corner that can be seen is enough for the quad to count as drawn.
      if (std::ranges::none_of(quad.corners, [](const Vertex& corner) { return corner.color.a >= kFaintestAlpha; })) {
        continue;
      }
      // Starts from a corner, as an empty rectangle at 0, 0 would stretch the bounds to the canvas
      // origin.
      Rect bounds{quad.corners[0].position, quad.corners[0].position};
      for (const Vertex& corner : quad.corners) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
      }
      if (!bounds.Intersect(item->appearance.clip).Intersect(sighting.bounds).IsEmpty()) {
        return fmt::format("\"{}\" is drawn over it", PathOf(item->visual->object()));
      }
    }
  }
  return "";
}

std::string View::ShowsThrough(const Target& target) const {
  // Opaque enough that nothing under it can be made out.
  constexpr float kOpaque = 0.99f;
  // The grid of points at which the target must be covered, in canvas units.
  constexpr float kStep = 4;
  const std::vector<Sighting> found = Find(target);
  if (found.empty()) return "it is not there";
  const Sighting& sighting = found.back();
  const auto first = std::ranges::find(items, sighting.item, [](const StageItem& item) { return &item; });
  // Gathered from all items before anything is tested, since several images may hide the target
  // only together.
  std::vector<Rect> cover;
  DrawList drawn;
  for (auto item = first; item != items.end(); ++item) {
    // The letters of a text leave what lies between them in sight.
    if (IsAtOrBelow(item->visual->object(), *sighting.object) || !IsVisible(*item) ||
        dynamic_cast<const Text*>(item->visual)) {
      continue;
    }
    drawn.Clear();
    item->visual->Draw(drawn, item->appearance);
    for (const Quad& quad : drawn.quads()) {
      // A glare adds light to what is under it rather than covering it.
      if (quad.paint.blend == Blend::Add ||
          !std::ranges::all_of(quad.corners, [](const Vertex& corner) { return corner.color.a >= kOpaque; })) {
        continue;
      }
      Rect bounds{quad.corners[0].position, quad.corners[0].position};
      for (const Vertex& corner : quad.corners) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
      }
      cover.push_back(bounds.Intersect(item->appearance.clip));
    }
  }
  // What lies outside the canvas can't be seen and needs no cover.
  const Rect area = sighting.bounds.Intersect(kCanvasRect);
  // Points sit in the middle of their cells: an area from 0 to 10 is tested at 2 and 6, and 10 is
  // already outside. The first point that no rectangle contains settles the answer.
  for (float y = area.min.y + kStep / 2; y < area.max.y; y += kStep) {
    for (float x = area.min.x + kStep / 2; x < area.max.x; x += kStep) {
      const Vec2 point{x, y};
      if (std::ranges::none_of(cover, [&](const Rect& rect) { return rect.Contains(point); }))
        return fmt::format("it shows at {:.0f} {:.0f}", x, y);
    }
  }
  return "";
}

std::vector<View::Sighting> View::Find(const Target& target) const {
  if (target.kind == Target::Kind::Name) return FindNamed(target.text);
  std::vector<Sighting> found;
  for (const StageItem& item : items) {
    // VisibleText gives an empty string for items that are hidden or aren't texts, so an empty
    // target text would match all of those; it matches nothing instead.
    const bool matches = target.kind == Target::Kind::Text ? !target.text.empty() && VisibleText(item) == target.text
                                                           : IsBoundTo(VisibleControl(item), target.text);
    if (matches) found.push_back({&item.visual->object(), &item, item.appearance.VisibleBounds()});
  }
  return found;
}

// An object that has no area of its own spans all that is visible below it.
std::vector<View::Sighting> View::FindNamed(std::string_view name) const {
  std::vector<Sighting> found;
  for (const StageItem& item : items) {
    // An item counts for each of its ancestors too, so a container that draws nothing itself is
    // found through what is visible below it.
    for (const Object* object = &item.visual->object(); object; object = object->parent()) {
      if (!HasName(*object, name) || !IsVisible(item)) continue;
      const Rect bounds = item.appearance.VisibleBounds();
      // An object is listed once, with the first item that led to it, which keeps the list ordered
      // from back to front.
      const auto known = std::ranges::find(found, object, &Sighting::object);
      if (known == found.end()) {
        found.push_back({object, &item, bounds});
      } else if (&known->item->visual->object() != object || known->item->appearance.rect.IsEmpty()) {
        known->bounds = Union(known->bounds, bounds);
      }
    }
  }
  return found;
}

std::vector<std::string> View::Texts() const {
  std::vector<std::string> texts;
  for (const StageItem& item : items) {
    // Blank texts are left out; the others keep their outer spaces, so they can be used as they
    // are for a Text target.
    if (std::string text = VisibleText(item); !Trim(text).empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<ControlSighting> View::TappableControls() const {
  std::vector<ControlSighting> controls;
  for (const StageItem& item : items) {
    const Control* control = VisibleControl(item);
    const Vec2 point = item.appearance.VisibleBounds().center();
    // A control counts only if the tap at its centre comes to it, which leaves out those covered
    // there by another control.
    if (control && control->IsInteractable() && PointerRouter::ControlAt(stage, point) == control) {
      controls.push_back({control, point});
    }
  }
  return controls;
}

std::vector<std::string> View::OpenScreens() {
  std::vector<std::string> names;
  // Goes through the tree of active objects rather than the stage items, so a screen is listed
  // even when nothing of it is drawn.
  World::current().root().Walk(/*includeInactive=*/false, [&](const Object& object) {
    if (object.GetComponent(kScreenClass)) names.push_back(object.name);
    return true;
  });
  return names;
}

}  // namespace ilyra::play
