#pragma once

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/skill_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Announces a skill, a rune or a partner's skill that has just become the player's. Several can arrive at once: each
// joins the screen manager's queue when it is set up, waits hidden until it is first, and leaves the queue however it
// closes, so that the next one can show.
class SkillUnlockUI : public IlyraUIBase {
  ILYRA_COMPONENT(SkillUnlockUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_skillunlock";
  ILYRA_NESTED_ENUM(UnlockKey, UNLOCK_CHARACTER_SKILL, UNLOCK_CHARACTER_RUNE, UNLOCK_PARTNER_SKILL);

  // Open a pop-up for a skill or a rune that the heroine's level has reached. Once it is set up the running level-up
  // hold is told to stop.
  static void AnnounceSkill(const SkillData& skill);
  static void AnnounceRune(const SkillData& rune);
  // The skill that a summon (the first) or a rank-up (the second) has woken in a partner.
  static void AnnouncePartnerSkill(const PartnerData& partner, bool isFirstSumon);

  void Setup(const SkillData& skill);
  void Setup(const SkillData& rune, RuneType type);
  void Setup(const PartnerData& partner, bool isFirstSumon);
  void OnClickCloseBtn() override;
  void AnimPlay();

 private:
  void OnClickConfirmBtn();
  void SetInfoData(UnlockKey key, std::string_view iconName);
  Routine StartShow(std::string iconPath);
  void LeaveQueue();
  void OnBackKey();
  void OnDismissed() override;
  void OnScreenDestroyed() override;

  Ref<Text> m_title;
  Ref<Text> m_name;
  Ref<Text> m_desc;
  Ref<Image> currentIcon;
  Ref<Animator> animator;

  std::string playSoundName;
  bool hasTutorial = false;
  bool isClick = false;
};

}  // namespace ilyra
