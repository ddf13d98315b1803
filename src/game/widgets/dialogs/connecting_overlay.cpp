#include "game/widgets/dialogs/connecting_overlay.h"

#include <utility>

#include "game/framework/screens/ui_manager.h"

namespace ilyra {
namespace {

Routine CloseWhenUnwanted(Ref<InterConectUI> overlay, Ref<ConnectingOverlay> holder) {
  co_await Until([holder] { return !holder || !holder->IsOpen(); });
  if (overlay->IsOpen()) overlay->OnClickCloseBtn();
}

}  // namespace

Routine ConnectingOverlay::Open() {
  isWanted = true;
  if (!interConectUI && !std::exchange(isLoading, true)) {
    const auto take = [holder = Ref<ConnectingOverlay>(this)](InterConectUI* overlay) {
      if (holder) {
        holder->isLoading = false;
        if (holder->isWanted) holder->interConectUI = overlay;
      }
      if (overlay) StartRoutine(*overlay, CloseWhenUnwanted(overlay, holder));
    };
    UIManager& screens = UIManager::instance();
    screens.OpenUI<InterConectUI>(InterConectUI::PATH_ASSET, {&screens, take});
  }
  co_await Until([this] { return !isLoading; });
}

void ConnectingOverlay::Close() {
  isWanted = false;
  if (const Ref<InterConectUI> overlay = std::exchange(interConectUI, nullptr)) overlay->OnClickCloseBtn();
}

}  // namespace ilyra
