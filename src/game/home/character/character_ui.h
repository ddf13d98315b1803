#pragma once

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/data/tables/character_table.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/menu_panel.h"
#include "game/home/character/level_up_rules.h"
#include "game/story/tips/menu_ui_tip.h"

namespace ilyra {

struct IlyraCharacterData;

// The heroine's panel of the menu bar: her figure, level, experience, ATK and HP, the level-up button and the way to
// her skills. Holding the level-up button pours SP into her experience every 0.1 s, faster the longer it is held; a
// full bar turns into a level on the next tick or on release, and what went past it comes back as SP.
class CharacterUI : public MenuPanel {
  ILYRA_COMPONENT(CharacterUI, MenuPanel);

 public:
  void Open() override;
  void Close() override;

  int GetAddExpSpRule(float pressTime) const;
  void UpdateCharacter(int overExp);
  void UpdateExpSlider();

  HoldSettings hold;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void SetupPage();
  Routine StartUpdateStats();
  void OnPressDownBtnAddExp();
  void OnPressUpBtnAddExp();
  Routine StartAddExp();
  void OnClickSkillBtn();
  void OnClickCharacterTabBtn() {}
  void OnClickSkillTabBtn() {}
  // Plays one of the heroine's moves, and afterwards the one that follows it.
  void PlayHeroine(std::string_view move);

  Ref<Animator> animatorImageLvup;
  Ref<Text> textLvupHp;
  Ref<Text> textLvupAtk;
  Ref<Object> btnSkill;
  Ref<Image> btnAddExpPress;
  // Without SP the level-up button looks disabled and says so; a press still reaches it, and the heroine answers it.
  Ref<Button> btnLevelUp;
  Ref<Object> hintHold;
  Ref<Object> hintNoSp;
  Ref<Slider> sliderExp;
  Ref<Text> textNextExp;
  Ref<Text> textLevel;
  Ref<Text> textHp;
  Ref<Text> textAtk;
  Ref<Animator> heroine;
  Ref<MenuUITip> menuUITip;

  const CharacterData* currentChracterData = nullptr;
  bool hasNextLevel = true;
  std::string heroineMove;
  RoutineHandle holding;
  bool isHolding = false;
  RoutineHandle stats;
  EventSubscriptions events;
};

}  // namespace ilyra
