// How bosses open and close the screens that tell of their state.
#pragma once

#include <string>

#include "game/framework/screens/ui_manager.h"

namespace ilyra {

// Calls `onOpen` with the screen, never with null. A screen that arrives after its boss is gone is closed again. It
// stacks as any other screen does, over whatever opened before it.
template <class T>
void OpenBossScreen(std::string_view path, Callback<T*> onOpen) {
  UIManager& screens = UIManager::instance();
  const auto deliver = [&screens, onOpen](T* screen) {
    if (!screen) return;
    if (!onOpen) return screens.CloseUI(&screen->object(), {}, TransferEffect::NONE);
    onOpen(screen);
  };
  screens.OpenUI<T>(path, {&screens, deliver}, TransferEffect::NONE);
}

// A banner that stays until anyone calls `CloseBossBanners`.
void OpenBossBanner(const Tracked& boss, std::string text, Callback<> onClosed = {});
void CloseBossBanners();

}  // namespace ilyra
