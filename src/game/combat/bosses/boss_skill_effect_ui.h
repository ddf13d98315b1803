#pragma once

#include <string>

#include "engine/render/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The line of text that names a boss's stance or move.
class BossSkillEffectUI final : public IlyraUIBase {
  ILYRA_COMPONENT(BossSkillEffectUI, IlyraUIBase);

 public:
  static constexpr std::string_view kPath = "UI/ui_boss_skill_effect";

  // From now on it closes on `EventID::CloseBossSkillEffectUI`. The callback runs however it is closed.
  void Setup(std::string skillName, Callback<> onClosed);
  // For a boss that keeps its banner and closes it itself.
  void Show(std::string skillName);
  void Hide();

 private:
  void OnCloseUI();
  void OnDismissed() override;

  Ref<Text> textSkillName;
  Callback<> onEffectFinsih;
  EventSubscriptions events;
};

}  // namespace ilyra
