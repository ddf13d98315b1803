/*
 * Hides a realm behind a number of kills, announces it when they are reached, and passes the
 * player's choice on to the battle. The state lives in the player's record: `CurrentIntervalInfo`
 * holds the interval's id, the kills so far and the kills needed, with -1 as the id when no search
 * runs. `ListRealmId` and `ListRealmRemainTime` are paired by index, but the realm being searched
 * for is already last in the id list and gets its end time only when found. Each find starts the
 * next search if there is room.
 */
#include "game/battle/realms/realm_finder.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/declare.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/realms/realm_touch_ui.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/weighted_draw.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"

namespace ilyra {

ILYRA_DECLARE(RealmFinder) {}

namespace {

// How often the flash is asked whether its clip has ended.
constexpr float kTouchPollSeconds = 0.1f;

IlyraPlayerData& Record() { return IlyraPlayerData::instance(); }

}  // namespace

void RealmFinder::Setup() {
  intervalTable = LoadedTable<IntervalTable>();
  realmTable = LoadedTable<RealmTable>();
  events.Add(EventID::RealmCounter, this, &Self::OnRealmCounter);
  events.Add(EventID::RealmUIOpen, this, &Self::OnRealmUIOpen);
  events.Add(EventID::RealmUIClose, this, &Self::OnRealmUIClose);
  events.Add(EventID::RealmClearTimeOver, this, &Self::OnClearRealmTimeOver);
  const auto& info = Record().CurrentIntervalInfo;
  if (info[0] != -1) {
    Log::Info("loading CurrentIntervalInfo... , IntervalId: {} , KillAmount:{}/{} ", info[0], info[1], info[2]);
  }
}

bool RealmFinder::isNeedFindRealm() const {
  // Two realms still leave room for a search, whose draw adds a third id.
  return Record().CurrentIntervalInfo[0] == -1 && Record().ListRealmId.size() <= 2 &&
         !BattleHooks::instance().isTrialActive();
}

// Expired realms go first, as that can make the room tested next. With a realm selected they stay,
// because erasing entries would shift the one `SelectRealmIdx` points to.
void RealmFinder::OnRealmAcitve(int p_areaId) {
  if (Record().SelectRealmIdx == -1) OnClearRealmTimeOver();
  if (!isNeedFindRealm() || !intervalTable || !realmTable) return;
  nowAreaId = p_areaId;
  const IntervalTable::Rows intervals = intervalTable->GetIntervalList(p_areaId);
  if (intervals.empty()) return;
  const IntervalData* interval = DrawByWeight(intervals, &IntervalData::intervalWeight);
  if (!interval) return;

  // Draws the star by walking the running sum of the weights. With weights 50, 30 and 20 and a
  // ticket of 60, the sum reaches 50, then 80, which gives star 2. Stars count from 1; 0 remains
  // if the ticket isn't reached.
  int total = 0;
  for (const int weight : interval->star) total += weight;
  const int ticket = DrawTicket(total);
  int star = 0;
  for (int i = 0, reached = 0; i < static_cast<int>(interval->star.size()); ++i) {
    reached += interval->star[i];
    if (reached >= ticket) {
      star = i + 1;
      break;
    }
  }
  const RealmTable::Rows realms = realmTable->GetRealmDataList(star);
  if (realms.empty()) {
    Log::Error("Star: {} Realm Not exist!", star);
    return;
  }
  const RealmData* realm = DrawByWeight(realms, &RealmData::starWeight);
  // The interval is stored first because `SetRealmId` takes it back when it refuses the id. In the
  // other order, a refused realm would leave a search running with nothing to find.
  SetCurrentInterval(interval);
  SetRealmId(realm ? realm->id : 0);
}

void RealmFinder::SetCurrentInterval(const IntervalData* interval) {
  auto& info = Record().CurrentIntervalInfo;
  info = {interval->id, 0, intervalTable->GetRandomCount(interval->id)};
  Log::Info("Saveing CurrentIntervalInfo... IntervalId = {} , KillAmount:{}/{} ", info[0], info[1], info[2]);
}

void RealmFinder::ResetInterval() {
  auto& info = Record().CurrentIntervalInfo;
  info = {-1, -1, -1};
  Log::Info("Saveing CurrentIntervalInfo... IntervalId = {} , KillAmount:{}/{} ", info[0], info[1], info[2]);
}

// Adds the id without an end time, which follows in `CheckReachKillAmount`. Both refusals end the
// search, so a search begun here has its own realm at the end of the list.
void RealmFinder::SetRealmId(int id) {
  auto& realms = Record().ListRealmId;
  if (static_cast<int>(realms.size()) < REALM_FOUND_MAX && realmTable->Find(id)) {
    realms.push_back(id);
    Log::Info("Saving Realm... , ID = {} ", id);
    return;
  }
  if (!realmTable->Find(id)) {
    Log::Error("Can't find Realm ID: {} ", id);
  } else {
    Log::Error("Realm Reaches the Maximum value( {} )", REALM_FOUND_MAX);
  }
  ResetInterval();
}

bool RealmFinder::CheckReachKillAmount() {
  IlyraPlayerData& record = Record();
  const auto& info = record.CurrentIntervalInfo;
  // With 5 kills needed, 4 return false and the fifth goes on.
  if (info[0] == -1 || info[1] < info[2]) return false;
  const RealmData* realm =
      record.ListRealmId.empty() || !realmTable ? nullptr : realmTable->Find(record.ListRealmId.back());
  // Rounded to a whole number: a `time` of 1.5 adds 90 to the current time. A realm that can't be
  // found adds 0 and so counts as expired at once, yet its entry keeps the two lists paired.
  const int64_t minutes = realm ? static_cast<int64_t>(std::llround(realm->time * 60)) : 0;
  record.ListRealmRemainTime.push_back(IlyraPlayerData::GetUnixTimeNow() + minutes);
  // Must come before the new draw, since `isNeedFindRealm` refuses while an interval is set.
  ResetInterval();
  OnRealmAcitve(nowAreaId);
  // Runs on its own, so the caller gets its answer at once and can pause the fight while the flash
  // plays.
  StartRoutine(AnnounceFind());
  return true;
}

Routine RealmFinder::AnnounceFind() {
  const Ref<RealmTouchUI> touch = co_await Open<RealmTouchUI>(PATH_REALM_TOUCH);
  IlyraAnalyticsManager::LogRealm("trigger", 0);
  // The window follows the flash's last frame, while the flash is still fading out, not its removal.
  while (touch && !touch->m_AnimEnd()) co_await Seconds(kTouchPollSeconds);
  SendEvent(EventID::RealmUIOpen, 0);
  co_await NextFrame();
}

void RealmFinder::OnRealmCounter() {
  auto& info = Record().CurrentIntervalInfo;
  // Without a search the count stays at -1.
  if (info[0] != -1) info[1] += 1;
}

void RealmFinder::OnRealmUIOpen(int mode) {
  UIManager::instance().OpenUI<IlyraUIBase>(
      PATH_REALM, {this, [this, mode](IlyraUIBase* window) {
                     if (!window || !realmTable) return;
                     const IlyraPlayerData& record = Record();
                     std::vector<const RealmData*> realms;
                     // Stopping at the shorter list leaves out the realm still being searched for.
                     // With three ids and two end times, two realms are shown and index 1, the
                     // latest find, is passed along.
                     for (size_t i = 0; i < record.ListRealmRemainTime.size() && i < record.ListRealmId.size(); ++i) {
                       if (const RealmData* realm = realmTable->Find(record.ListRealmId[i])) realms.push_back(realm);
                     }
                     BattleHooks::instance().setupRealmWindow(*window, realms, static_cast<int>(realms.size()) - 1,
                                                              mode);
                   }});
}

void RealmFinder::OnRealmUIClose(bool challenge, int index) {
  // Set before the event goes out, because `OnBattleJumpToRealmArea` reads it to tell a challenge
  // from a closed window. The event is sent in both cases, as a closed window must lift the pause
  // too.
  isChallenge = challenge;
  if (challenge) {
    selectIdx = index;
    const auto& ids = Record().ListRealmId;
    const RealmData* realm =
        index >= 0 && index < static_cast<int>(ids.size()) && realmTable ? realmTable->Find(ids[index]) : nullptr;
    // -1 stands for a bad index or a missing row; `State_GoRealmArea` checks the area before it
    // enters.
    selectRealmAreaId = realm ? realm->areaId : -1;
  } else {
    SendEvent(EventID::OnEnableRealmBtn, true);
  }
  SendEvent(EventID::BattleJumpToRealmArea);
}

void RealmFinder::OnClearRealmTimeOver() {
  IlyraPlayerData& record = Record();
  const int64_t now = IlyraPlayerData::GetUnixTimeNow();
  // Each pass erases the last expired entry from both lists at the same index and then scans
  // afresh, until none is left. An end time equal to now has expired. The realm still being
  // searched for has no end time and isn't touched.
  while (true) {
    int expired = -1;
    for (int i = static_cast<int>(record.ListRealmRemainTime.size()) - 1; i >= 0; --i) {
      if (record.ListRealmRemainTime[i] <= now) {
        expired = i;
        break;
      }
    }
    if (expired < 0) return;
    record.ListRealmRemainTime.erase(record.ListRealmRemainTime.begin() + expired);
    if (expired < static_cast<int>(record.ListRealmId.size())) {
      record.ListRealmId.erase(record.ListRealmId.begin() + expired);
    }
  }
}

}  // namespace ilyra
