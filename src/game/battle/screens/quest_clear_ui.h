// The area-clear banner, a part of the battle scene. When the director announces a cleared area it plays the banner's
// clip over a black veil with a jingle, and when the clip is over it fades the music out and reports back.
#pragma once

#include "engine/animation/animator.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

class QuestClearUI : public Component {
  ILYRA_COMPONENT(QuestClearUI, Component);

 public:
  static constexpr int HASH_ANIM_QUEST_CLEAR = StateHash("anim_ui_quest_clear");
  static constexpr const char* SOUNDFX_QUEST_CLEAR = "questClear";
  // The banner's own clip.
  static constexpr int HASH_BANNER = StateHash("2");

  void OnBattleShowQuestClear();
  void OnBannerComplete();

  Ref<Animator> clearBanner;
  Ref<Animator> blackAnim;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  Routine ShowBanner();

  RoutineHandle banner;
  Ref<CanvasGroup> canvasGroup;
  EventSubscriptions events;
};

}  // namespace ilyra
