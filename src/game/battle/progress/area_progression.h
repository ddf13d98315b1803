// What follows a completed area: the next position on the map, a new map, the opening, a way home, the ending, or the
// way back out of a realm. Each path clears `isShowMobDie` and saves once with the backup copy, unless it says
// otherwise.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "game/battle/battle_state.h"

namespace ilyra {

class BattleScene;

class AreaProgression : public Tracked {
 public:
  static constexpr float kRunOutSeconds = 2;
  static constexpr float kRunOutWait = 4;
  static constexpr int kEndingPartnerCard = 713;

  explicit AreaProgression(BattleScene& scene) : scene(scene) {}

  Routine State_GotoNextAreaPos();
  Routine State_GotoNextAreaMap(bool moveoutAnimation, bool needPlayQuestClear);
  void UpdateHometopSetting(int nowAreadId, bool isEd);
  void ChangeToHomeTopScene();
  Routine StartChangeScene(std::string sceneName);

  // The routes after a completed area, by its kind.
  Routine ClearMinionOrBoss();
  Routine ClearOpening();
  Routine ClearHome();
  Routine ClearTowerOrRealm(AreaCategory category);
  Routine ClearFinale();

  // The sub-steps they share.
  void NextAreaInRecord();
  void MapCleared(bool isEd);
  void End();
  Routine Banner();
  Routine BannerEnd(bool settle = true);
  Routine RunOut();
  void PartnerOut();

 private:
  Routine RealmClear();
  Routine Ending();
  Routine StrayRealmArea();
  // Banner, an optional run-out, the banner's end, and home.
  Routine BannerAndHome(bool runOut);
  void OnMovieFinished();

  bool IsSpecialArea(int areaID) const;

  BattleScene& scene;
};

}  // namespace ilyra
