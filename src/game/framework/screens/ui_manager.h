#pragma once

#include <vector>

#include "engine/scene/manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The stack of open screens, the blocker under them, and the back key. Screens outlive scene changes.
class UIManager : public Manager<UIManager> {
  ILYRA_COMPONENT(UIManager, Component);

 public:
  static constexpr LogKind kSecondCopyLogKind = LogKind::Warning;
  // Screens are drawn over whatever has a lower `order`. They stack in the order they open: one that opens while a
  // screen of a higher order is up (the connecting overlay, a tooltip) is lifted level with it, and being the later
  // one, is drawn over it and takes the taps. Loading screens, from `kLoadingScreenOrder` up, stay over the stack: they
  // are never lifted, and nothing is lifted past them.
  static constexpr int kScreenOrder = 100;
  static constexpr int kLoadingScreenOrder = 300;

  // Loads a screen and puts it on top. `onComplete` gets it before it starts, or null after a logged failure; for a
  // screen that has been open before, that is within this call.
  template <class T = IlyraUIBase>
  void OpenUI(std::string_view path, Callback<T*> onComplete = {}, TransferEffect effect = TransferEffect::FADE,
              bool isEnableBlocker = false) {
    Open(path, effect, isEnableBlocker, [onComplete](Object* ui) { onComplete(ui ? ui->GetComponent<T>() : nullptr); });
  }

  // The screen leaves the stack and stops answering at once, and `onComplete` runs at once, also if nothing was closed.
  void CloseUI(Object* ui, Callback<> onComplete = {}, TransferEffect effect = TransferEffect::FADE);
  void CloseUI(int uiIndex, Callback<> onComplete = {}, TransferEffect effect = TransferEffect::FADE);
  void CloseCurrentUI(Callback<> onComplete = {}, TransferEffect effect = TransferEffect::FADE);

  // Holds until the next screen opens or closes.
  void EnableBlocker(bool enable) { goBlocker->SetActive(enable); }
  void UpdateBlockerState();

  // Bottom first.
  const std::vector<Ref<IlyraUIBase>>& UiDataList() const { return m_uiDataList; }
  // The topmost open screen of that class.
  template <class T>
  T* FindOpen() const {
    for (auto screen = m_uiDataList.rbegin(); screen != m_uiDataList.rend(); ++screen) {
      if (T* match = dynamic_cast<T*>(screen->get())) return match;
    }
    return nullptr;
  }

  Ref<Object> goBlocker;
  Ref<Object> UIParent;
  // The queue of unlock pop-ups, which they manage themselves.
  std::vector<Ref<IlyraUIBase>> unlockUiList;
  bool StopUseBackBtn = false;

 private:
  void OnCreated() override;
  void Update() override;
  void Open(std::string_view path, TransferEffect effect, bool isEnableBlocker, std::function<void(Object*)> onOpened);
  void OnBackKey();
  void PlaceOnTop(Object& screen) const;

  std::vector<Ref<IlyraUIBase>> m_uiDataList;
  EventSubscriptions events;
};

// For routines: `if (auto bag = co_await Open<BagUI>("UI/ui_bag")) bag->Setup();`
template <class T = IlyraUIBase>
Task<Ref<T>> Open(std::string path, TransferEffect effect = TransferEffect::FADE, bool isEnableBlocker = false) {
  Pending<Ref<T>> opened;
  UIManager::instance().OpenUI<T>(path, opened.Setter(), effect, isEnableBlocker);
  co_return co_await opened;
}

}  // namespace ilyra
