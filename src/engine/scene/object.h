#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace ilyra {

// Where an object is within its parent. With the default anchors and no size it is a plain transform.
struct Placement {
  // The pivot's offset from the anchor.
  Vec2 position{0, 0};
  // The size beyond the span of the anchors; for an object that doesn't stretch, simply its size.
  Vec2 size{0, 0};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  // Degrees, anticlockwise.
  float rotation = 0;
  // At or below `kHiddenZ` the object is behind every camera: still active, but neither drawn nor hit.
  float z = 0;

  static constexpr float kHiddenZ = -1000;

  // The object's rectangle around its pivot, and its transform, given the rectangle of its parent.
  Rect RectIn(const Rect& parent) const {
    const Vec2 extent = parent.size() * (anchorMax - anchorMin) + size;
    return {-pivot * extent, (1.0f - pivot) * extent};
  }
  Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
  Affine TransformIn(const Rect& parent) const { return Affine::From(AnchorIn(parent) + position, rotation, scale); }
};

// A node of the scene tree, which owns it. Look-ups skip objects and components that are about to be destroyed.
class Object final : public Tracked, public Placement {
 public:
  ~Object() override;

  // Without a parent the object goes to the top of the scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  // Copies a prepared or live subtree, under the same name. References and handlers that point inside it are remapped.
  static Object& Instantiate(const Object& source, Object* parent = nullptr);

  // Among the active objects of the scene.
  static Object* FindActive(std::string_view name);
  static std::vector<Object*> FindAllWithTag(std::string_view tag);
  template <class T>
  static std::vector<T*> FindAllComponents() {
    return SceneRoot().GetComponentsInChildren<T>();
  }
  template <class T>
  static T* FindComponent() {
    return SceneRoot().GetComponentInChildren<T>();
  }

  // Takes effect at the end of the frame in which the delay runs out.
  void Destroy(float delaySeconds = 0);
  void DestroyChildren();
  bool IsDoomed() const { return isDoomed || (parentObject && parentObject->IsDoomed()); }
  // Moves the object to the top of the scene and lets it survive scene changes.
  void KeepAcrossScenes();

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool isActive);

  Object* parent() const { return parentObject; }
  // Makes it the last child and keeps its placement values; null is the top of the scene.
  void SetParent(Object* newParent);
  bool IsInside(const Object& ancestor) const;
  // A snapshot, so the tree may be changed while going through it.
  std::vector<Object*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The nearest descendant of that name, active or not; "row/label" narrows step by step.
  Object* Find(std::string_view path) const;
  // Calls `visit` for this object and those below it, parents first, until it returns false. Tells whether it never
  // did.
  bool Walk(bool includeInactive, const std::function<bool(Object&)>& visit);

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  // T may be any base or interface of the component.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : componentList) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }
  template <class T>
  T* GetComponentInParents() const {
    T* match = GetComponent<T>();
    return match || !parentObject ? match : parentObject->GetComponentInParents<T>();
  }
  // These two include the object itself.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* match = nullptr;
    Walk(includeInactive, [&](Object& object) { return !(match = object.GetComponent<T>()); });
    return match;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> matches;
    Walk(includeInactive, [&](Object& object) {
      if (T* match = object.GetComponent<T>()) matches.push_back(match);
      return true;
    });
    return matches;
  }
  // By the name of its class or of a base.
  Component* GetComponent(std::string_view className) const;

  // The rectangle in the object's own space, around its pivot.
  Rect rect() const { return RectIn(ParentRect()); }
  // Relative to the parent's pivot, whatever the anchors. The same as `position` for a plain transform.
  Vec2 LocalPosition() const { return AnchorIn(ParentRect()) + position; }
  void SetLocalPosition(Vec2 local) { position = local - AnchorIn(ParentRect()); }
  // The world is the space of the scene's top; on layer 0 it is the canvas. See `Camera` for the other layers.
  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 world);
  int EffectiveLayer() const { return layer ? *layer : parentObject ? parentObject->EffectiveLayer() : 0; }
  // Runs the layout of this subtree now instead of at the end of the frame, so that sizes can be read.
  void ArrangeNow();

  // For the engine's own walks: these include what is doomed, and must not be held across game code.
  const std::vector<std::unique_ptr<Object>>& childObjects() const { return childList; }
  const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

  std::string name;
  std::string tag;
  // Where unset, the parent's applies.
  std::optional<int> layer;
  std::optional<int> order;

 private:
  friend class PrefabLoader;
  friend class Stage;
  friend class World;

  Object() = default;
  static Object& SceneRoot();
  Rect ParentRect() const { return parentObject ? parentObject->rect() : kCanvasRect; }
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  std::unique_ptr<Object> CopyShape(CopyMap& map) const;
  void CollectComponents(std::vector<Component*>& result) const;
  void MarkLive();
  void RefreshActive();
  static void Wake(const std::vector<Component*>& components);

  Object* parentObject = nullptr;
  std::vector<std::unique_ptr<Object>> childList;
  std::vector<std::unique_ptr<Component>> componentList;
  bool active = true;
  bool activeInHierarchy = false;
  // In the scene, as opposed to being part of a prepared object.
  bool isLive = false;
  bool isDoomed = false;
  bool isKept = false;
};

// Copies the component's object and returns the copy's component of the same class.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, Object* parent = nullptr) {
  return *Object::Instantiate(source.object(), parent).template GetComponent<T>();
}

}  // namespace ilyra
