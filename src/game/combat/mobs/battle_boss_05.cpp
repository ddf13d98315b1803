#include "game/combat/mobs/battle_boss_05.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(BattleBoss_05) { FIELD(fleeTime); }

void BattleBoss_05::Start() {
  Base::Start();
  StartRoutine(CountDown());
}

// Its HP is 0 once it has fled, and no death may cut the flight.
void BattleBoss_05::Update() {
  if (!isFlee) Base::Update();
}

void BattleBoss_05::OnDestroy() { SendEvent(EventID::BattleMobFleeTime, false); }

Routine BattleBoss_05::CountDown() {
  fleeCountdownTime = fleeTime;
  SendEvent(EventID::BattleMobFleeTime, true, fleeCountdownTime);
  do {
    co_await Seconds(1);
    if (IsDead()) co_return;
    fleeCountdownTime -= 1;
    SendEvent(EventID::BattleMobFleeTime, true, fleeCountdownTime);
  } while (fleeCountdownTime > 0);

  isFlee = true;
  currentHp = 0;
  SendEvent(EventID::BattleMobFlee);
  animator->Play("flee");
}

}  // namespace ilyra
