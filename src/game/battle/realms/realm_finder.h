// Finds realms by kills. While the heroine fights in ordinary areas one search runs: it has picked a kill interval
// for this stretch of the map, a star rating and a realm, and counts kills towards a random target. Its state lives
// in the player record, so a search and the realms found outlast scenes and restarts. At most three realms are held,
// the pending one included.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/data/tables/interval_table.h"
#include "game/data/tables/realm_table.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

class RealmFinder : public Component {
  ILYRA_COMPONENT(RealmFinder, Component);

 public:
  static constexpr int REALM_FOUND_MAX = 3;
  static constexpr const char* PATH_REALM_TOUCH = "UI/ui_realmTouch";
  static constexpr const char* PATH_REALM = "UI/ui_realm";

  void Setup();
  bool isNeedFindRealm() const;
  // Throws out expired realms and starts a search when one is needed.
  void OnRealmAcitve(int p_areaId);
  // True when the search's target has been reached; the realm is then found and announced.
  bool CheckReachKillAmount();

  void OnRealmCounter();
  void OnRealmUIOpen(int mode);
  void OnRealmUIClose(bool challenge, int index);
  void OnClearRealmTimeOver();

  int nowAreaId = -1;
  bool isChallenge = false;
  int selectIdx = -1;
  int selectRealmAreaId = -1;

 private:
  void SetCurrentInterval(const IntervalData* interval);
  void SetRealmId(int id);
  void ResetInterval();
  Routine AnnounceFind();

  const IntervalTable* intervalTable = nullptr;
  const RealmTable* realmTable = nullptr;
  EventSubscriptions events;
};

}  // namespace ilyra
