#pragma once

#include <string>
#include <vector>

#include "engine/render/stage.h"
#include "play/script.h"

namespace ilyra {
class Control;
}

namespace ilyra::play {

// Where to tap for a target.
struct Aim {
  Vec2 point{0, 0};
  // Why a tap would not reach it; empty when it would.
  std::string obstacle;
  bool isDisabled = false;
};

struct ControlSighting {
  const Control* control;
  Vec2 point;
};

// What a player could see and tap right now. Something is visible when it is drawn on the canvas, even if something
// else is drawn over it. Valid until game code runs again.
class View {
 public:
  explicit View(Stage& stage) : stage(stage), items(stage.Collect()) {}

  // A point counts as visible when a control would take a tap there.
  bool Shows(const Target& target) const;
  // Of several that match, the topmost that a tap would reach.
  Aim AimAt(const Target& target) const;
  // Why the topmost that matches is not wholly in sight: what is drawn over a part of it. Empty when nothing is.
  std::string DrawnOver(const Target& target) const;
  // Why the topmost that matches still shows: a part of it that nothing opaque is drawn over. Empty when none does.
  std::string ShowsThrough(const Target& target) const;

  // From back to front.
  std::vector<std::string> Texts() const;
  std::vector<ControlSighting> TappableControls() const;
  static std::vector<std::string> OpenScreens();

 private:
  struct Sighting {
    const Object* object;
    // The first of its items, which tells what lies under it.
    const StageItem* item;
    Rect bounds;
  };

  // From back to front.
  std::vector<Sighting> Find(const Target& target) const;
  std::vector<Sighting> FindNamed(std::string_view name) const;
  Aim AimAt(const Sighting& sighting, bool needsOwnControl) const;

  const Stage& stage;
  const std::vector<StageItem>& items;
};

}  // namespace ilyra::play
