/*
 * Shows a boss's line of text in one of two ways. `Setup` makes a banner that closes on a bus
 * event and calls back once dismissed, while `Show` and `Hide` only switch a banner that its owner
 * keeps.
 */
#include "game/combat/bosses/boss_skill_effect_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {

ILYRA_DECLARE(BossSkillEffectUI) { FIELD(textSkillName); }

void BossSkillEffectUI::Setup(std::string skillName, Callback<> onClosed) {
  textSkillName->text = std::move(skillName);
  onEffectFinsih = std::move(onClosed);
  events.Add(EventID::CloseBossSkillEffectUI, this, &Self::OnCloseUI);
}

void BossSkillEffectUI::Show(std::string skillName) {
  object().SetAsFirstSibling();
  textSkillName->text = std::move(skillName);
  object().SetActive(true);
}

void BossSkillEffectUI::Hide() { object().SetActive(false); }

void BossSkillEffectUI::OnCloseUI() {
  // Unsubscribes first, so that a second event during the closing animation doesn't ask to close
  // the same screen again.
  events.Clear();
  UIManager::instance().CloseUI(&object(), {}, TransferEffect::ANIMATION);
}

void BossSkillEffectUI::OnDismissed() {
  Base::OnDismissed();
  onEffectFinsih();
}

}  // namespace ilyra
