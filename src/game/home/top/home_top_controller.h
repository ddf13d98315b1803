#pragma once

#include "engine/routine/routine.h"
#include "game/framework/events/event_manager.h"
#include "game/home/top/home_top_ui.h"

namespace ilyra {

// Runs the home scene: on arrival it brings the menu bar into its home layout, sets up the home screen, settles the
// offline reward, closes the loading screen and starts the tutorials that are due here. While the scene lasts it keeps
// the partners' total ATK for the offline reward, asks before quitting on the back key, and books the SP that the ad
// and offline-reward screens grant at home.
class HomeTopController : public Component {
  ILYRA_COMPONENT(HomeTopController, Component);

 public:
  static constexpr const char* KEY_END_POP_NEW = "ilyra_end_pop_new";

  int currentParnerTotalAtk = 0;

 private:
  void Start() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  Routine StartCheckPlayerProgress();
  Routine CloseLoadingScreen();
  // The tutorial that the player's progress calls for on arriving home, if any.
  Routine StartDueTutorials();
  Routine OnStartUpdatePartnerTotalAtk();
  void OnUpdatePartnerTotalAtk();
  void OnClickEscape();
  void OnBattleDropOutAdsSp(int amount);

  Ref<HomeTopUI> homeTopUI;
  RoutineHandle totalAtk;
  EventSubscriptions events;
};

}  // namespace ilyra
