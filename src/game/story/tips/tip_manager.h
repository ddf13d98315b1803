#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/manager.h"
#include "game/story/tips/tip_types.h"

namespace ilyra {

// Decides which buttons wear a badge, and tells the badges (`MenuUITip`) through the Tip events. Whoever changes
// something that a badge depends on calls its check. Tables and the record are fetched anew for every check.
class TipManager : public Manager<TipManager> {
  ILYRA_COMPONENT(TipManager, Component);

 public:
  using TipLocation = ilyra::TipLocation;
  using TipType = ilyra::TipType;

  // Runs every check, over three frames.
  Routine Init();

  void CheckCharacterLvTip();
  // Whether any rune is new.
  bool CheckAllRuneTip(bool sendEvent);
  bool CheckSingleRuneTip(int id) const;
  // Marks a rune, by the id of its skill row, as new or as seen.
  void SetRuneNew(int id, bool isNew);
  void ForceOpenRuneTip();

  void CheckPartnerCardState();
  // Only ever switches the badge on.
  void CheckPartnerReward();
  void ForceUpdatePartnerReward(bool active);

  void CheckWeaponTipState();

  // Whether the free Violet, or the free BP, is on offer. Only the first has a badge.
  bool CheckAdsRewardTime();
  bool CheckAdsRewardBPTime() const;

  // Home portraits go by the card id of the partner who unlocks them.
  void CheckHomeTopSetting();
  bool CheckSingleHomeTopSettingTip(int id) const;
  // Marks that partner's portrait, if there is one, as new.
  void SaveHomeSettingTarget(int id);
  void SetHomeSettingSeen(int id);
};

}  // namespace ilyra
