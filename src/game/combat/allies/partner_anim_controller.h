#pragma once

#include "engine/animation/animator.h"
#include "engine/core/geometry.h"
#include "game/combat/clip_event_relay.h"

namespace ilyra {

// A partner's model. The battle says when it runs and attacks; its attack clip says where the hits land.
class PartnerAnimController : public ClipEventRelay {
  ILYRA_COMPONENT(PartnerAnimController, ClipEventRelay);

 public:
  static constexpr int HASH_PARTNER_IDLE = StateHash("anim_pt_idle");
  static constexpr int HASH_PARTNER_ATK = StateHash("anim_pt_atk");
  static constexpr int HASH_PARTNER_MOVEIN = StateHash("anim_pt_movein");
  static constexpr int HASH_PARTNER_MOVEOUT = StateHash("anim_pt_moveout");
  static constexpr int HASH_PARTNER_RUN = StateHash("anim_pt_run");
  static constexpr int HASH_TRIGGER_ATK = StateHash("triggerAtk");

  void Attack() { animator->Restart(HASH_PARTNER_ATK); }
  void Run(bool enable) { animator->Play(enable ? HASH_PARTNER_RUN : HASH_PARTNER_IDLE); }
  // Destroys the partner, at once or when it has left the field. Returns the seconds until then.
  float Moveout(bool noWait);

  void OnAnimAtk() { OnAnimAtkMultiple(1); }
  void OnAnimAtkMultiple(float factor);
  void OnAnimAtkEnd();

  Ref<Animator> animator;
  // Where the model stands on the partner screen and in the chest window.
  Vec3 partnerUiOffset{0, 0, 0};
  Vec3 shopChestUiOffset{0, 0, 0};
};

}  // namespace ilyra
