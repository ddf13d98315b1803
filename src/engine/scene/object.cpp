/*
 * Keeps the scene tree, in which each object owns its children and components. An object built
 * apart from the scene is only prepared; Adopt makes it live when it joins a live parent, and only
 * live objects get their components woken. RefreshActive carries activity down the tree after a
 * change of flag or parent. Destroy just marks and queues an object, so the tree keeps its shape
 * during the call, and look-ups pass over what is marked.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/world.h"

namespace ilyra {

// The body runs before the members are destroyed, so Expire is called while children and
// components still exist.
Object::~Object() { Expire(); }

Object& Object::SceneRoot() { return World::current().root(); }

Object& Object::Create(std::string name, Object* parent) {
  Object& object = (parent ? *parent : SceneRoot()).Adopt(std::unique_ptr<Object>(new Object));
  object.name = std::move(name);
  object.RefreshActive();
  return object;
}

Object& Object::Instantiate(const Object& source, Object* parent) {
  CopyMap map;
  // All the copies must exist before a field is copied, because a field may refer to something
  // later in the tree.
  std::unique_ptr<Object> copy = source.CopyShape(map);
  std::vector<Component*> originals, copies;
  source.CollectComponents(originals);
  for (Component* original : originals) {
    Component* duplicate = map(original);
    // CopyShape leaves out doomed children but CollectComponents doesn't, so for their components
    // the map gives back the original.
    if (duplicate == original) continue;
    for (const FieldInfo& field : original->type().fields) {
      field.codec->copy(field.address(*duplicate), field.address(*original), map);
    }
    copies.push_back(duplicate);
  }

  Object& object = (parent ? *parent : SceneRoot()).Adopt(std::move(copy));
  object.RefreshActive();
  // Waking comes last, when the fields are filled and the copy has its parent and activity. Under
  // a prepared parent the copy stays asleep.
  if (object.isLive) Wake(copies);
  return object;
}

std::unique_ptr<Object> Object::CopyShape(CopyMap& map) const {
  std::unique_ptr<Object> copy(new Object);
  // Assigns the Placement part alone; parent, liveness, doom and the kept mark start afresh in the
  // copy.
  static_cast<Placement&>(*copy) = *this;
  copy->name = name;
  copy->tag = tag;
  copy->layer = layer;
  copy->order = order;
  copy->active = active;
  map.Add(*this, *copy);
  for (const auto& component : componentList) map.Add(*component, copy->AddComponent(component->type().create()));
  for (const auto& child : childList) {
    if (!child->isDoomed) copy->Adopt(child->CopyShape(map));
  }
  return copy;
}

// Two passes, so that every Awake has run before the first component of the group starts running.
// One that dooms itself or its object in Awake, as a second Manager does, is not started.
void Object::Wake(const std::vector<Component*>& components) {
  for (Component* component : components) {
    Guarded(component->type().name, [component] { component->Awake(); });
  }
  for (Component* component : components) {
    component->isAwake = true;
    if (!component->IsDoomed()) component->RefreshRunning();
  }
}

Object* Object::FindActive(std::string_view name) {
  Object* match = nullptr;
  SceneRoot().Walk(false, [&](Object& object) {
    if (object.name == name) match = &object;
    return !match;
  });
  return match;
}

std::vector<Object*> Object::FindAllWithTag(std::string_view tag) {
  std::vector<Object*> matches;
  SceneRoot().Walk(false, [&](Object& object) {
    if (object.tag == tag) matches.push_back(&object);
    return true;
  });
  return matches;
}

// A prepared object ignores this, and a live one is queued once however often it is called.
void Object::Destroy(float delaySeconds) {
  if (delaySeconds > 0) {
    CallAfter(delaySeconds, {this, [this] { Destroy(); }});
  } else if (isLive && !std::exchange(isDoomed, true)) {
    World::current().DestroyLater(*this);
  }
}

void Object::DestroyChildren() {
  for (Object* child : Children()) child->Destroy();
}

void Object::KeepAcrossScenes() {
  // Skipped for an object already at the top, since SetParent would move it behind its siblings.
  if (parentObject != &SceneRoot()) SetParent(nullptr);
  isKept = true;
}

void Object::SetActive(bool isActive) {
  active = isActive;
  RefreshActive();
}

// Compares with the parent's state, so the parent must be refreshed first. An unchanged object
// ends the descent, because nothing below it can have changed either.
void Object::RefreshActive() {
  const bool shouldBeActive = active && parentObject && parentObject->activeInHierarchy;
  if (shouldBeActive == activeInHierarchy) return;
  activeInHierarchy = shouldBeActive;
  // Components may add to or rearrange the tree as they are told.
  for (size_t i = 0; i < componentList.size(); ++i) componentList[i]->RefreshRunning();
  std::vector<Object*> children;
  children.reserve(childList.size());
  for (const auto& child : childList) children.push_back(child.get());
  for (Object* child : children) child->RefreshActive();
}

void Object::SetParent(Object* newParent) {
  Object& target = newParent ? *newParent : SceneRoot();
  // Must precede Detach: an object put below itself would own itself and be cut off from the tree.
  if (target.IsInside(*this)) throw std::logic_error("\"" + name + "\" can't be put inside itself");
  target.Adopt(Detach());
  RefreshActive();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parentObject = this;
  if (isLive && !child->isLive) child->MarkLive();
  return *childList.emplace_back(std::move(child));
}

// Needs a parent. The returned pointer is the sole owner, so dropping it destroys the subtree.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parentObject->childList;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parentObject = nullptr;
  return self;
}

// Only marks the subtree; Instantiate wakes the components afterwards.
void Object::MarkLive() {
  isLive = true;
  for (const auto& child : childList) child->MarkLive();
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parentObject && parentObject->IsInside(ancestor));
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  for (const auto& child : childList) {
    if (!child->isDoomed) children.push_back(child.get());
  }
  return children;
}

// Counts doomed siblings too, so the result may differ from the place in Children().
int Object::SiblingIndex() const {
  const auto& siblings = parentObject->childList;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// Rotates only the span between the two places, which keeps the others in order. In A B C D,
// moving D to 1 gives A D B C, and moving A to 2 gives B C A D. An index out of range is clamped.
void Object::SetSiblingIndex(int index) {
  auto& siblings = parentObject->childList;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (to < from) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parentObject->childList.size())); }

// Searches breadth first, using the growing queue, so a nearer match wins over a deeper one.
Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  std::vector<Object*> queue = Children();
  for (size_t i = 0; i < queue.size(); ++i) {
    if (queue[i]->name == first) {
      // For "row/label" each "row" is tried in turn: one without a "label" below it doesn't end
      // the search.
      if (Object* match = slash == path.npos ? queue[i] : queue[i]->Find(path.substr(slash + 1))) return match;
    }
    for (const auto& child : queue[i]->childList) {
      if (!child->isDoomed) queue.push_back(child.get());
    }
  }
  return nullptr;
}

// A doomed object returns true, which skips its subtree but lets the walk go on to its siblings.
// The activity test applies to children, not to the object where the walk starts. Indexing allows
// `visit` to add children.
bool Object::Walk(bool includeInactive, const std::function<bool(Object&)>& visit) {
  if (isDoomed) return true;
  if (!visit(*this)) return false;
  for (size_t i = 0; i < childList.size(); ++i) {
    if ((includeInactive || childList[i]->active) && !childList[i]->Walk(includeInactive, visit)) return false;
  }
  return true;
}

// On a live object Awake runs before this returns, even if the object is inactive, so the owner
// must be set first.
Component& Object::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *componentList.emplace_back(std::move(component));
  added.owner = this;
  if (isLive) Wake({&added});
  return added;
}

Component* Object::GetComponent(std::string_view className) const {
  for (const auto& component : componentList) {
    if (component->type().IsA(className)) return component.get();
  }
  return nullptr;
}

void Object::CollectComponents(std::vector<Component*>& result) const {
  for (const auto& component : componentList) result.push_back(component.get());
  for (const auto& child : childList) child->CollectComponents(result);
}

// The local transform applies first, then those of the ancestors up to the top.
Affine Object::WorldTransform() const {
  const Affine local = TransformIn(ParentRect());
  return parentObject ? parentObject->WorldTransform() * local : local;
}

void Object::SetWorldPosition(Vec2 world) {
  SetLocalPosition(parentObject ? parentObject->WorldTransform().Inverse().Point(world) : world);
}

// Children go first, so a component arranging this object finds their layout done.
void Object::ArrangeNow() {
  for (Object* child : Children()) {
    if (child->active) child->ArrangeNow();
  }
  for (const auto& component : componentList) {
    if (component->enabled) component->Arrange();
  }
}

}  // namespace ilyra
