#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace ilyra {

// Writes the clips of one set to the objects of one animator.
//
// A property is written while a clip keys it, and put back to rest once when a clip without it takes over; the rest of
// the time game code may set it. `move` is an offset from wherever game code last placed the object.
class Pose {
 public:
  void Bind(const ClipSet& clipSet, const std::vector<Ref<Object>>& targets);
  // Remembers the present pose as the one to blend from. Null lets everything go back to rest.
  void Begin(const Clip* next);
  // `weight` is how far the clip has taken over, from 0 to 1.
  void Apply(float time, float weight);

  // From now on this object's `move` is only noted, and the object stays where it is.
  void DivertMoveOf(const Object& object);
  // Where that `move` would have put it.
  Vec2 DivertedPosition(const Object& object) const;

 private:
  struct Slot {
    Ref<Object> object;
    Ref<Component> component;
    const Track* track = nullptr;
    KeyValue value{0};
    KeyValue blendFrom{0};
    bool isAtRest = true;
    // For `move`: the position without the offset, and the one last written.
    Vec2 origin{0, 0};
    Vec2 written{0, 0};
    bool isDiverted = false;
  };

  void Write(const Channel& channel, Slot& slot) const;
  void WriteField(const Channel& channel, Component& component, const KeyValue& value) const;

  const ClipSet* set = nullptr;
  // One for each channel of the set.
  std::vector<Slot> slots;
  int beginCount = 0;
};

}  // namespace ilyra
