/*
 * Plays the area-clear banner when the event arrives. The end is reported by the banner clip's
 * callback, not by the routine, which merely starts everything and ends a frame later.
 */
#include "game/battle/screens/quest_clear_ui.h"

#include "engine/scene/declare.h"
#include "game/battle/battle_hooks.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(QuestClearUI) {
  FIELD(clearBanner);
  FIELD(blackAnim);
}

void QuestClearUI::Awake() { canvasGroup = &object().GetOrAddComponent<CanvasGroup>(); }

void QuestClearUI::Start() { events.Add(EventID::BattleShowQuestClear, this, &Self::OnBattleShowQuestClear); }

void QuestClearUI::OnDestroy() {
  banner.Kill();
  events.Clear();
}

void QuestClearUI::OnBattleShowQuestClear() {
  if (BattleHooks::instance().isTrialActive()) {
    // In a trial the same event ends the trial instead, and no banner plays.
    BattleHooks::instance().endTrial(true);
    return;
  }
  banner.Kill();
  banner = StartRoutine(ShowBanner());
}

Routine QuestClearUI::ShowBanner() {
  if (canvasGroup && canvasGroup->alpha != 1) canvasGroup->alpha = 1;
  // Only this clip leads on to OnBannerComplete; the veil's clip just accompanies it.
  if (clearBanner) clearBanner->PlayThen(HASH_BANNER, {this, &QuestClearUI::OnBannerComplete});
  if (blackAnim) blackAnim->Restart(HASH_ANIM_QUEST_CLEAR);
  SoundManager::instance().PlayJungle(SOUNDFX_QUEST_CLEAR);
  co_await NextFrame();
}

void QuestClearUI::OnBannerComplete() {
  SoundManager::instance().StopBgm(1);
  SendEvent(EventID::BattleShowQuestClearComplete);
}

}  // namespace ilyra
