#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/tables/realm_table.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/home/realms/realm_item_icon.h"

namespace ilyra {

class RealmRandomDot;

// The realms that the battle has found, one at a time: boss, rank, rewards and the time before the realm fades. The
// player pages through them and chooses to go in now or later; going away without a choice counts as later, so the
// battle always hears an answer.
class RealmUI : public IlyraUIBase {
  ILYRA_COMPONENT(RealmUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_realm";
  ILYRA_NESTED_ENUM(AnimatorState, FIND, DEFAULT);

  void Setup(std::vector<const RealmData*> realms, int nowIdx, AnimatorState state);
  static std::string GetLeaveTime(int64_t expiry);

 private:
  Routine StartFill();
  Routine StartLoadBoss(const RealmData* realm);
  void OnClickLeftArrow();
  void OnClickRightArrow();
  void OnClickChallengeNow();
  void OnClickChallageLater();
  void Answer(bool challenge);
  void Later();
  void OnDismissed() override;
  void OnDotAnimationStart();
  void OnBossImgActive();
  void OnAnimationEnd();
  void OnRewardActiveFade();
  void OnActiveSkillInfoWindow(bool active, std::string name, std::string desc, int idx);

  Ref<Text> realmName;
  Ref<Text> bossName;
  Ref<Text> spAmount;
  Ref<Text> textDisappear;
  Ref<Image> aura;
  // A copy of the boss's figure in the pose that its idle begins with, behind it: a cut-paper shadow that shows before
  // the boss in the reveal.
  Ref<Rig> bossCopyBg;
  Ref<Object> bossPos;
  std::array<Ref<RealmItemIcon>, 3> realmItemIcons;
  std::vector<Ref<RealmRandomDot>> dots;
  std::array<Ref<Object>, 5> stars;
  std::array<Ref<Object>, 2> arrows;
  std::array<PictureRef, 5> auras;
  Ref<Animator> animator;
  Ref<Object> fullInfoWindow;
  Ref<Object> fullInfoBg;
  Ref<Text> fullInfoName;
  Ref<Text> fullInfoDesc;

  AnimatorState m_state = AnimatorState::DEFAULT;
  std::vector<const RealmData*> m_realmDataList;
  int m_nowIdx = 0;
  int LoadAmount = 0;
  int64_t currentUnixTime = 0;
  Ref<Object> bossObject;
  // Boss models asked for so far; only the last one is shown.
  int bossRequests = 0;
  RoutineHandle filling;
};

// A spark of the realm window's reveal, which flies out once and is gone.
class RealmRandomDot : public Component {
  ILYRA_COMPONENT(RealmRandomDot, Component);

 public:
  void OnMove(float x, float y);

 private:
  Ref<Object> dot;
};

}  // namespace ilyra
