/*
 * Opens a banner and fills it in once it arrives, and closes banners by sending one event, which
 * `Setup` has each of them listen for.
 */
#include "game/combat/bosses/boss_screens.h"

#include "game/combat/bosses/boss_skill_effect_ui.h"

namespace ilyra {

void OpenBossBanner(const Tracked& boss, std::string text, Callback<> onClosed) {
  const auto setUp = [text = std::move(text), onClosed = std::move(onClosed)](BossSkillEffectUI* banner) {
    banner->Setup(text, onClosed);
  };
  OpenBossScreen<BossSkillEffectUI>(BossSkillEffectUI::kPath, {&boss, setUp});
}

void CloseBossBanners() { SendEvent(EventID::CloseBossSkillEffectUI); }

}  // namespace ilyra
