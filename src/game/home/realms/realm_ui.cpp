/*
 * Shows one realm of a list, lets the player page through it, and sends RealmUIClose with the
 * choice and the index shown. Each page goes through Setup, which restarts StartFill; that fills
 * the widgets, starts StartLoadBoss beside it and then counts down until the realm expires.
 * LoadAmount holds the arrows back until the reward slots are done, bossRequests weeds out bosses
 * that load too late, and isAnswered keeps the closing paths from answering twice. In the FIND
 * state the boss and rewards start hidden and are revealed by handlers; DEFAULT shows them
 * directly.
 */
#include "game/home/realms/realm_ui.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/equipment/bag/bag_space.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/realms/god_realm_ui.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

constexpr const char* kFindState = "anim_ui_realm_find";
constexpr const char* kArrowState = "anim_ui_realm_arrow";
constexpr const char* kIdleState = "idle";
constexpr int REWARD_MAX = 3;
constexpr float r = 250;
constexpr float angle = 36;
constexpr float kFillStep = 0.1f;
constexpr float kDotSize = 13;

}  // namespace

ILYRA_DECLARE(RealmUI) {
  FIELD(realmName);
  FIELD(bossName);
  FIELD(spAmount);
  FIELD(textDisappear);
  FIELD(aura);
  FIELD(bossCopyBg);
  FIELD(bossPos);
  FIELD(realmItemIcons);
  FIELD(dots);
  FIELD(stars);
  FIELD(arrows);
  FIELD(auras);
  FIELD(animator);
  FIELD(fullInfoWindow);
  FIELD(fullInfoBg);
  FIELD(fullInfoName);
  FIELD(fullInfoDesc);
  HANDLER(OnClickLeftArrow);
  HANDLER(OnClickRightArrow);
  HANDLER(OnClickChallengeNow);
  HANDLER(OnClickChallageLater);
  HANDLER(OnDotAnimationStart);
  HANDLER(OnBossImgActive);
  HANDLER(OnAnimationEnd);
  HANDLER(OnRewardActiveFade);
}

ILYRA_DECLARE(RealmRandomDot) { FIELD(dot); }

// nowIdx picks from realms and also from the expiry list in the player's record, so both must be
// in the same order. An index outside the expiry list gives 0, which counts as expired.
void RealmUI::Setup(std::vector<const RealmData*> realms, int nowIdx, AnimatorState state) {
  LoadAmount = 0;
  m_realmDataList = std::move(realms);
  m_nowIdx = nowIdx;
  m_state = state;
  const auto& expiries = IlyraPlayerData::instance().ListRealmRemainTime;
  currentUnixTime = nowIdx >= 0 && nowIdx < std::ssize(expiries) ? expiries[nowIdx] : 0;
  filling.Kill();
  if (m_realmDataList.size() <= 1) {
    for (Object* arrow : arrows) arrow->SetActive(false);
  }
  filling = StartRoutine(StartFill());
}

// An expiry that has passed gives an empty string, which StartFill takes as the end of the realm.
// With 3725 seconds left, the parts are 1 hour, 62 - 60 = 2 minutes and 5 seconds.
std::string RealmUI::GetLeaveTime(int64_t expiry) {
  const int64_t rem = expiry - IlyraPlayerData::GetUnixTimeNow();
  if (rem <= 0) return {};
  return LFormat("UI_REALM_TEXT_DISAPPEAR", rem / 3600, rem / 60 - 60 * (rem / 3600), rem % 60);
}

Routine RealmUI::StartFill() {
  if (m_nowIdx < 0 || m_nowIdx >= std::ssize(m_realmDataList) || !m_realmDataList[m_nowIdx]) co_return;
  const RealmData& realm = *m_realmDataList[m_nowIdx];
  realmName->text = realm.realmName;
  textDisappear->text = GetLeaveTime(currentUnixTime);
  bossName->text = realm.bossName;
  spAmount->text = std::to_string(realm.sp);
  aura->picture = auras.at(static_cast<size_t>(std::clamp(realm.star, 1, 5) - 1));
  // Stars are switched off as well as on, because the same window is filled again for the next
  // page.
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < realm.star);
  if (bossObject) bossObject->Destroy();
  bossObject = nullptr;
  for (RealmItemIcon* icon : realmItemIcons) icon->ClearImageObj();
  StartRoutine(StartLoadBoss(&realm));
  co_await Seconds(kFillStep);
  co_await Seconds(kFillStep);
  for (int k = 0; k < REWARD_MAX; ++k) {
    RealmItemIcon& icon = *realmItemIcons[k];
    const RealmItemIcon::OnClickCallback info{this, &RealmUI::OnActiveSkillInfoWindow};
    if (realm.types[k] == DropgroupType::weapon) {
      if (const WeaponData* weapon = FindRow<WeaponTable>(realm.ids[k])) icon.Setup(*weapon, info);
    } else if (const ItemData* item = FindRow<ItemTable>(realm.ids[k])) {
      icon.Setup(*item, info);
    }
    // This comes after Setup, which switches the slot on for an item. OnRewardActiveFade shows the
    // slots again.
    if (m_state == AnimatorState::FIND) icon.object().SetActive(false);
    // A slot whose row was not found counts too; otherwise the arrows would stay locked for this
    // realm.
    ++LoadAmount;
  }
  while (true) {
    textDisappear->text = GetLeaveTime(currentUnixTime);
    if (textDisappear->text.empty()) {
      SendEvent(EventID::RealmClearTimeOver);
      Answer(false);
      co_return;
    }
    co_await Seconds(1);
  }
}

Routine RealmUI::StartLoadBoss(const RealmData* realm) {
  // Loads can overlap when the player pages on, so each takes a number. If load 1 ends after load
  // 2 has begun, shown is 1 and bossRequests is 2, and the late boss is dropped.
  const int shown = ++bossRequests;
  const Ref<Object> boss = co_await PoseBoss(realm->bossModel, bossPos);
  if (!boss) co_return;
  // The arrows have moved on while it loaded: only the boss of the realm now shown stays.
  if (shown != bossRequests) {
    boss->Destroy();
    co_return;
  }
  if (bossObject) bossObject->Destroy();
  bossObject = boss;
  if (const Rig* figure = boss->GetComponent<Rig>()) {
    // In the pose that the boss's idle begins with, which it has taken already.
    bossCopyBg->CopyFigure(*figure);
    bossCopyBg->CopyPose(*figure);
    bossCopyBg->object().position = boss->position;
    bossCopyBg->object().scale = boss->scale;
  }
  // A page without the reveal runs both steps at once. In the reveal the boss stays hidden until
  // OnBossImgActive.
  if (m_state == AnimatorState::DEFAULT) {
    OnBossImgActive();
    OnAnimationEnd();
  } else {
    boss->SetActive(false);
    animator->Restart(kFindState);
  }
}

void RealmUI::OnClickLeftArrow() {
  // Setup puts LoadAmount back to 0, so a click while a page is still filling is ignored.
  if (LoadAmount != REWARD_MAX || m_realmDataList.empty()) return;
  const int last = static_cast<int>(m_realmDataList.size()) - 1;
  // Paging wraps around: with 3 realms, left from index 0 goes to 2. The list is passed by value,
  // so Setup replaces the member from a copy and not from itself.
  Setup(m_realmDataList, m_nowIdx == 0 ? last : m_nowIdx - 1, AnimatorState::DEFAULT);
}

void RealmUI::OnClickRightArrow() {
  if (LoadAmount != REWARD_MAX || m_realmDataList.empty()) return;
  const int last = static_cast<int>(m_realmDataList.size()) - 1;
  Setup(m_realmDataList, m_nowIdx >= last ? 0 : m_nowIdx + 1, AnimatorState::DEFAULT);
}

void RealmUI::OnClickChallengeNow() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  // No answer is sent in this case, so the choice stays open.
  if (IlyraPlayerData::instance().IsNeedAddBagSpace()) return OfferBagSpace({.offerText = "UI_BAG_SPACE_ADD_MSG1"});
  Answer(true);
}

void RealmUI::OnClickChallageLater() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Later();
  Answer(false);
}

// The realm waits in the record until it fades; the tutorial says where.
void RealmUI::Later() { StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::REALM)); }

// Both choices, and a realm that fades while it is shown, end here.
void RealmUI::Answer(bool challenge) {
  if (isAnswered) return;
  // Set before the event and the close, so that a dismissal set off by either does not send a
  // second answer.
  isAnswered = true;
  filling.Kill();
  SendEvent(EventID::RealmUIClose, challenge, m_nowIdx);
  if (!challenge) bossPos->SetActive(false);
  IlyraUIBase::OnClickCloseBtn();
}

// The close button or the back key count as later: the battle must not wait for an answer that never comes.
void RealmUI::OnDismissed() {
  if (!isAnswered) {
    isAnswered = true;
    filling.Kill();
    SendEvent(EventID::RealmUIClose, false, m_nowIdx);
    Later();
  }
  IlyraUIBase::OnDismissed();
}

void RealmUI::OnDotAnimationStart() {
  for (size_t i = 0; i < dots.size(); ++i) {
    // The step is taken in radians, so that the sparks scatter instead of forming a ring.
    const float step = angle * static_cast<float>(i);
    // At 36 radians a step, spark 0 heads for (250, 0) and spark 1 for about (-32, -248).
    if (dots[i]) dots[i]->OnMove(r * std::cos(step), r * std::sin(step));
  }
}

void RealmUI::OnBossImgActive() {
  // Null until a boss has loaded, and again while the next page's boss is on its way.
  if (!bossObject) return;
  bossObject->SetActive(true);
  if (auto* boss = bossObject->GetComponent<Animator>()) boss->Play(kIdleState);
}

void RealmUI::OnAnimationEnd() { animator->Play(kArrowState); }

void RealmUI::OnRewardActiveFade() {
  for (RealmItemIcon* icon : realmItemIcons) icon->object().SetActive(true);
}

void RealmUI::OnActiveSkillInfoWindow(bool active, std::string name, std::string desc, int /*idx*/) {
  RewardInfoWindow{fullInfoWindow, fullInfoBg, fullInfoName, fullInfoDesc}.Show(active, name, desc);
}

void RealmRandomDot::OnMove(float x, float y) {
  const float time = Random::Decoration().Range(0.3f, 0.6f);
  // One factor scales both size and distance, so larger sparks fly farther: for a distance of 250,
  // 0.8 gives size 10.4 and distance 200, and 1.2 gives 15.6 and 300.
  const float k = Random::Decoration().Range(0.8f, 1.2f);
  dot->SetActive(true);
  dot->size = {kDotSize * k, kDotSize * k};
  Tween::Move(*dot, {k * x, k * y}, time).OnComplete({this, [this] { object().Destroy(); }});
}

}  // namespace ilyra
