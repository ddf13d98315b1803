/*
 * Evaluates keyed tracks and finds clips by hash.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace ilyra {

KeyValue Track::ValueAt(float time) const {
  // Finds the first key later than `time`. Linear keys of 10 at 0 and 20 at 2 give 12.5 at 0.5.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key& from = *(to - 1);
  if (to == keys.end() || to->ease == Ease::step) return from.value;
  return Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

const Clip* ClipSet::Find(int hash) const {
  const auto found = std::ranges::find(clips, hash, &Clip::hash);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace ilyra
