#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "game/data/record/player_record.h"
#include "game/data/tables/partner_table.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// Shows the partner on the field. The partner strikes on its own timer, so nothing answers a press yet.
class BtnPartnerSkill final : public Component {
  ILYRA_COMPONENT(BtnPartnerSkill, Component);

 public:
  // Null shows nobody.
  void Setup(const IlyraPartnerData* partner);
  void OnClickSkillBtn();

 private:
  void Start() override;
  void OnSetCurrentPartner();
  void OnStartCooldown();
  Routine LoadIcon(std::string path);
  Routine Cooldown();

  int m_CD = 60;  // In seconds.
  Ref<Button> button;
  Ref<Image> imgCooldownMask;
  Ref<Image> m_rune;
  // By element, starting with fire.
  std::array<PictureRef, 5> runeSprites;
  const PartnerData* m_partnerData = nullptr;
  Ref<Object> m_iconObj;
  RoutineHandle iconLoad, cooldown;
  EventSubscriptions events;
};

}  // namespace ilyra
