/*
 * Starts the boss tutorial in a routine of its own, so that `BattleBoss_03` and the bosses derived
 * from it begin their attack timer without waiting.
 */
#include "game/combat/bosses/timed_bosses.h"

#include "engine/scene/declare.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {

ILYRA_DECLARE(BattleBoss_Slime01) {}
ILYRA_DECLARE(BattleBoss_03) {}
ILYRA_DECLARE(BattleBoss_Fairy01) {}
ILYRA_DECLARE(BattleBoss_Fairy02) {}

Routine BattleBoss_03::StartAtk() {
  StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::BOSS_BATTLE));
  co_await AttackOnTimer();
}

}  // namespace ilyra
