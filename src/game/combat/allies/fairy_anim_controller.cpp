/*
 * Runs the fairy's visits as a loop of random absence, flight in, random stay and flight out. One
 * routine handle, cycle, holds whatever drives her, and Begin replaces it, so an attack cuts the
 * loop short and then starts it anew. The current state decides which calls are accepted, and her
 * button is active in Show alone. Hits and healing are sent as events by the handlers below.
 */
#include "game/combat/allies/fairy_anim_controller.h"

#include <cmath>
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {
namespace {

constexpr int HASH_FAIRY_MOVE_IN = StateHash("anim_fairy_move_in");
constexpr int HASH_FAIRY_MOVE_OUT = StateHash("anim_fairy_move_out");
constexpr int HASH_FAIRY_ATK = StateHash("anim_fairy_atk");

constexpr float kMoveInSeconds = 2;
constexpr float kMoveOutSeconds = 2.133f;
constexpr float kAttackSeconds = 3.866f;
constexpr float kSkillFadeSeconds = 0.2f;
// Longer than the fade, so she has faded out before the skill clip starts.
constexpr float kSkillDelay = 0.25f;
constexpr float kSkillSeconds = 0.733f;

}  // namespace

ILYRA_DECLARE(FairyAnimController) {
  FIELD(animatorFairy);
  FIELD(srFairy);
  FIELD(goButton);
  HANDLER(OnAnimAtk);
  HANDLER(OnAnimAtkNoSp);
  HANDLER(OnAnimRecoverHp);
  HANDLER(OnAnimMoveIn);
  HANDLER(OnAnimMoveOut);
  HANDLER(OnAnimFadeout);
  HANDLER(OnAnimSkill);
}

void FairyAnimController::ShowFairy() {
  if (currentFairyState != FairyState::Hide) return;
  // Caught on her way in, she would otherwise hover out of reach for the whole absence.
  if (animatorFairy->IsPlaying(HASH_FAIRY_MOVE_IN)) FlyOut();
  // She does not appear at once: the loop opens with a new random absence.
  Begin(ComeAndGo());
}

void FairyAnimController::HideFairy() {
  if (currentFairyState != FairyState::Show) return;
  // With the loop killed she stays away until ShowFairy or a skill starts it again.
  cycle.Kill();
  FlyOut();
}

bool FairyAnimController::Attack() {
  if (currentFairyState != FairyState::Show) return false;
  Begin(AttackAndLeave());
  return true;
}

// Accepted in any state; while it runs, ShowFairy, HideFairy and Attack do nothing. The name is
// taken by value because it is read after the first wait, when the caller's string may be gone.
Routine FairyAnimController::StartSkill(std::string p_skillAnim) {
  cycle.Kill();
  Enter(FairyState::Skill);
  Tween::Value(object(), srFairy->alpha, 0, kSkillFadeSeconds, {this, [this](float alpha) { srFairy->alpha = alpha; }});
  co_await Seconds(kSkillDelay);
  // A fade still running would overwrite the alpha set below.
  Tween::Cancel(object());
  srFairy->color = palette::kWhite;
  srFairy->alpha = 1;
  animatorFairy->Restart(p_skillAnim);
  co_await Seconds(kSkillSeconds);
  if (currentFairyState == FairyState::Skill) Begin(ComeAndGo());
}

Routine FairyAnimController::DebugWaitForSeconds(float waitTime) {
  // Counts in whole seconds, so 2.5 would take three; zero or less does not wait at all.
  for (debugWaitTime = waitTime; debugWaitTime > 0; debugWaitTime -= 1) co_await Seconds(1);
}

void FairyAnimController::Begin(Routine routine) {
  cycle.Kill();
  cycle = StartRoutine(std::move(routine));
}

void FairyAnimController::Enter(FairyState state) {
  currentFairyState = state;
  goButton->SetActive(state == FairyState::Show);
}

void FairyAnimController::FlyOut() {
  Enter(FairyState::Hide);
  animatorFairy->Restart(HASH_FAIRY_MOVE_OUT);
}

Routine FairyAnimController::ComeAndGo() {
  while (true) {
    co_await HideToShow();
    co_await ShowToHide();
  }
}

Routine FairyAnimController::HideToShow() {
  Enter(FairyState::Hide);
  const Vec2 range = IlyraDefineAsset::instance().fairyRandomHideTime;
  const float seconds = Random::Range(range.x, range.y) * IlyraPlayerData::instance().fairyHideTimeFactor;
  // The fraction is dropped after scaling: 20.7 s with a factor of 0.5 gives 10.35 and waits 10.
  co_await DebugWaitForSeconds(std::trunc(seconds));
  animatorFairy->Restart(HASH_FAIRY_MOVE_IN);
  co_await Seconds(kMoveInSeconds);
}

Routine FairyAnimController::ShowToHide() {
  Enter(FairyState::Show);
  const Vec2 range = IlyraDefineAsset::instance().fairyRandomAppearTime;
  co_await DebugWaitForSeconds(static_cast<float>(Random::Range(Saturate<int>(range.x), Saturate<int>(range.y))));
  // The state turns to Hide as the flight out begins, so her button is gone while she is still in
  // view.
  FlyOut();
  co_await Seconds(kMoveOutSeconds);
}

Routine FairyAnimController::AttackAndLeave() {
  Enter(FairyState::Atk);
  animatorFairy->Restart(HASH_FAIRY_ATK);
  co_await Seconds(kAttackSeconds);
  // ComeAndGo loops without end, so this routine goes on as the new cycle until something kills
  // it.
  co_await ComeAndGo();
}

void FairyAnimController::OnAnimAtk(float factor) { SendEvent(EventID::BattleFairyAttack, factor, true); }

void FairyAnimController::OnAnimAtkNoSp(float factor) { SendEvent(EventID::BattleFairyAttack, factor, false); }

void FairyAnimController::OnAnimRecoverHp() { SendEvent(EventID::BattleFairyRecoverHp); }

void FairyAnimController::OnAnimSkill() {
  Log::Error("OnAnimSkill: the battle applies the fairy's skill, not her clip");
}

}  // namespace ilyra
