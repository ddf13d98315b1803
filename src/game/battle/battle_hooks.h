#pragma once

#include <functional>
#include <vector>

#include "engine/scene/service.h"

namespace ilyra {

class IlyraUIBase;
struct RealmData;

// What the battle needs of the layers above it. Start-up fills these; until then they do nothing.
struct BattleHooks : Service<BattleHooks> {
  // The scorer of the ranking trials. The two calls on its clock come in every battle, trial or not.
  std::function<bool()> isTrialActive = [] { return false; };
  std::function<void()> countTrialWave = [] {};
  std::function<void()> pauseTrialClock = [] {};
  std::function<void()> resumeTrialClock = [] {};
  std::function<void(bool isClear)> endTrial = [](bool) {};

  // Fills the realm window, which has just opened. `mode` is the value that came with `EventID::RealmUIOpen`.
  std::function<void(IlyraUIBase& window, const std::vector<const RealmData*>& realms, int shownIndex, int mode)>
      setupRealmWindow = [](IlyraUIBase&, const std::vector<const RealmData*>&, int, int) {};
};

}  // namespace ilyra
