#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {

ILYRA_ENUM(TransferEffect, NONE, POPUP, FADE, ANIMATION);

// The component at the root of every screen.
class IlyraUIBase : public Component {
  ILYRA_COMPONENT(IlyraUIBase, Component);

 public:
  static constexpr std::string_view SOUNDFX_BTN_SOUND_OPEN = "btn_open";
  static constexpr std::string_view SOUNDFX_BTN_SOUND_CLICK = "btn_click";

  // Closes the screen with the effect it was opened with. The back key does not come through here.
  virtual void OnClickCloseBtn();
  // Opens the screen at that resource path over this one, so that content alone can lead from one screen to another:
  // `onClick="IlyraUIBase.OnClickOpenUI(UI/ui_help)"`.
  void OnClickOpenUI(const std::string& path);
  void SetInteractable(bool enable);
  // Whether it is on the screen stack: false from the moment it begins to close.
  bool IsOpen() const;

  // As `ResourceManager::LoadObject`. What arrives after the screen is gone is logged and destroyed.
  template <class T>
  void LoadObject(std::string_view path, Callback<T*> onComplete) {
    ResourceManager& loader = ResourceManager::instance();
    const auto deliver = [screen = Ref<IlyraUIBase>(this), name = std::string(path), onComplete](T* loaded) {
      if (screen && onComplete) return onComplete(loaded);
      if (!screen) Log::Error("LoadObject<T>: the screen has been destroyed, path={}", name);
      if (loaded) ObjectOf(*loaded).Destroy();
    };
    loader.LoadObject<T>(path, {&loader, deliver});
  }

  TransferEffect transferEffect = TransferEffect::NONE;
  bool isEnableBlocker = false;
  bool CanReturnBtnClose = true;
  // For the opener: called once the screen has left the stack unanswered, be it by the back key, its close button or
  // someone else's hand. A screen that asks something sets `isAnswered` before it closes with an answer.
  Callback<> onDismissed;
  Ref<Object> uiObject;
  Ref<CanvasGroup> baseCanvasGroup;

 protected:
  // Overrides of these call the base.
  void Awake() override;
  virtual void OnDismissed() { onDismissed(); }
  virtual void OnScreenDestroyed() { isDestroyed = true; }

  bool isAnswered = false;
  bool isDestroyed = false;

 private:
  friend class UIManager;

  void OnDestroy() final { OnScreenDestroyed(); }
  static Object& ObjectOf(Object& object) { return object; }
  static Object& ObjectOf(const Component& component) { return component.object(); }
};

}  // namespace ilyra
