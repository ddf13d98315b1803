// Entering an area: the map's mob models are kept loaded, the background is placed, the heroine runs in, and the
// first spawn starts. The areas of a map lie side by side, one position wide each; the view moves right by one
// position when an area is cleared.
//
// The entry is a chain in which each step starts the next: `Setup`, `State_PreloadMobResource`,
// `State_LoadResourceAndStart`, `State_GotoStartPos`, and then the spawn. Attacks are off throughout. A missing area,
// mob model or background is logged and sends the player home rather than leaving the loading screen up.
#pragma once

#include "engine/routine/routine.h"

namespace ilyra {

class BattleScene;

inline constexpr float kAreaWidth = 1440;
// How fast the view runs to the next position, and for how long at most.
inline constexpr float kViewRunSpeed = 720;
inline constexpr float kViewRunMaxSeconds = 2;
inline constexpr float kRunInSeconds = 2;

// The area's place along its map: 1 for the map's first area.
constexpr int AreaPosIndex(int areaID, int firstAreaOfMap) { return areaID - firstAreaOfMap + 1; }

class AreaEntry : public Tracked {
 public:
  explicit AreaEntry(BattleScene& scene) : scene(scene) {}

  void Setup(int areaID);
  int GetAreaPosIndex(int areaID) const;
  // Moves the view to the place of the current area: a run, or a black fade and a jump.
  Routine MoveBattleBgLocalX(bool isTween, bool showJumpAreaEffect);

  Routine State_PreloadMobResource();
  void ClearPreloadMobResource();
  Routine State_LoadResourceAndStart();
  Routine State_GotoStartPos();

 private:
  // Logs, uncovers the screen and leaves for home: the area cannot be played.
  void GiveUp(std::string_view what);

  BattleScene& scene;
};

}  // namespace ilyra
