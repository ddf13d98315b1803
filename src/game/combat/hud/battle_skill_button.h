#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "game/data/tables/skill_table.h"

namespace ilyra {

// Shows whether one skill can be used: locked, short of TP, cooling down or ready. The menu bar tells it all it knows,
// and the battle decides what a press does. Until it has a skill it stays grey.
class BattleSkillButton final : public Component {
  ILYRA_COMPONENT(BattleSkillButton, Component);

 public:
  // Shows or lifts the lock. The slot of the first call holds for good.
  void SetFirstSkillData(int skillid);
  void SetSkillData(const SkillData& data);
  // Ignored during a cooldown.
  void SetInteractable(bool enable);
  void SetTpCount(int count);
  void EnableCooldown();
  void SubCooldownTime(float sec) { waitTime -= sec; }
  // A button that can be chained into is usable even without TP, and while its cooldown counts on.
  void EnableSkillChain(bool enable);
  // Makes it usable or not. With `highlight`, it flashes as it turns usable.
  void SetHighlight(bool enable, bool highlight);
  void OnClickSkillBtn(int index);

  bool isCooldown = false;

 private:
  bool CanAfford() const { return tpCount >= skillData->cost; }
  void ShowCooldown(bool show);
  Routine Cooldown();
  Routine Flash();

  Ref<Button> button;
  Ref<Image> imageColddownMask;
  Ref<Image> imageHighlight;
  Ref<Text> textCoolDown;
  Ref<Object> goLock;
  Ref<Text> textUnlockLv;
  bool isFadingHighlight = false;
  // The skill without a rune, and as it is equipped.
  const SkillData* firstSkillData = nullptr;
  const SkillData* skillData = nullptr;
  int tpCount = 0;
  bool isSkillChain = false;
  float waitTime = 0;
  RoutineHandle cooldown;
};

}  // namespace ilyra
