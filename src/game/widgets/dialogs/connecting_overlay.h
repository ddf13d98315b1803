#pragma once

#include "engine/routine/routine.h"
#include "game/widgets/dialogs/inter_conect_ui.h"

namespace ilyra {

// One user's hold on the connecting overlay. The player can't dismiss that overlay, so it closes with its holder.
class ConnectingOverlay : public Tracked {
 public:
  // Ends when the overlay is up, or has failed to load. One that is up already stays.
  Routine Open();
  void Close();
  // Also while it is still loading.
  bool IsOpen() const { return isWanted; }

 private:
  Ref<InterConectUI> interConectUI;
  bool isWanted = false;
  bool isLoading = false;
};

}  // namespace ilyra
