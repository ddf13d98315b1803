/*
 * Carries clip values into live objects through one slot for each channel. Bind ties the slots to
 * a set and its targets and has to come first; Begin points them at a clip's tracks and notes the
 * values to blend from; Apply then works out each value and hands it to Write. A slot keeps its
 * last value between calls, so a new clip can start from wherever the last one had got to.
 */
#include "engine/animation/pose.h"

#include "engine/core/color.h"

namespace ilyra {

using Kind = Channel::Kind;

void Pose::Bind(const ClipSet& clipSet, const std::vector<Ref<Object>>& targets) {
  // Kept as a pointer, and the slots point at its tracks, so the set must outlive its use here.
  set = &clipSet;
  slots.resize(targets.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    const Channel& channel = set->channels[i];
    Slot& slot = slots[i];
    // The copy of a live animator arrives with the pose of its original, which tells where rest is.
    if (!slot.object) slot.value = channel.rest;
    slot.object = targets[i];
    slot.component = slot.object && channel.field ? slot.object->GetComponent(channel.className) : nullptr;
    slot.isDiverted = false;
  }
}

void Pose::Begin(const Clip* next) {
  ++beginCount;
  for (Slot& slot : slots) {
    slot.track = nullptr;
    slot.blendFrom = slot.value;
  }
  if (!next) return;
  for (const Track& track : next->tracks) slots[track.channel].track = &track;
}

void Pose::Apply(float time, float weight) {
  // Activating an object runs game code, which may play another clip.
  const int begun = beginCount;
  // Stops once Begin has run inside Write, since the slots then belong to another clip and this
  // time and weight no longer fit.
  for (size_t i = 0; i < slots.size() && begun == beginCount; ++i) {
    Slot& slot = slots[i];
    if ((!slot.track && slot.isAtRest) || !slot.object) continue;
    const Channel& channel = set->channels[i];
    const bool isBlending = weight < 1 && !channel.IsStepped();
    slot.value = slot.track ? slot.track->ValueAt(time) : channel.rest;
    // From 350 to 10 at weight 0.25, remainder(340, 360) is -20, so the value is 10 - 15 = -5, the
    // same angle as 355.
    if (isBlending && channel.kind == Kind::Rotation) {
      // The short way round, or a figure that has just turned a somersault would unwind it.
      slot.value.x += std::remainder(slot.blendFrom.x - slot.value.x, 360.0f) * (1 - weight);
    } else if (isBlending) {
      slot.value = Lerp(slot.blendFrom, slot.value, weight);
    }
    // Rest counts as reached only with a full, unblended write; after that Apply skips the slot
    // and leaves the property to game code.
    slot.isAtRest = !slot.track && !isBlending;
    Write(channel, slot);
  }
}

void Pose::Write(const Channel& channel, Slot& slot) const {
  Object& object = *slot.object;
  switch (channel.kind) {
    case Kind::Move:
      if (slot.isDiverted) return;
      // A position other than the last one written means that something else moved the object, so
      // it becomes the new origin. Otherwise this write would undo the move.
      if (object.position != slot.written) slot.origin = object.position;
      object.position = slot.written = slot.origin + Vec2(slot.value);
      return;
    case Kind::Rotation:
      object.rotation = slot.value.x;
      return;
    case Kind::Scale:
      object.scale = slot.value;
      return;
    case Kind::Size:
      object.size = slot.value;
      return;
    case Kind::Active:
      return object.SetActive(slot.value.x != 0);
    default:
      if (slot.component) WriteField(channel, *slot.component, slot.value);
  }
}

void Pose::WriteField(const Channel& channel, Component& component, const KeyValue& value) const {
  // The casts below are unchecked and rely on the kind that ClipReader::Describe chose from the
  // field's own type.
  void* field = channel.field->address(component);
  switch (channel.kind) {
    case Kind::Float:
      *static_cast<float*>(field) = value.x;
      return;
    case Kind::Int:
      *static_cast<int*>(field) = static_cast<int>(std::lround(value.x));
      return;
    case Kind::Vector:
      *static_cast<Vec2*>(field) = value;
      return;
    case Kind::Tint:
      *static_cast<Color*>(field) = {value.x, value.y, value.z, value.w};
      return;
    case Kind::Picture:
      *static_cast<PictureRef*>(field) = set->pictures[static_cast<size_t>(value.x)];
      return;
    default:
      if (channel.field->name == "enabled") return component.SetEnabled(value.x != 0);
      *static_cast<bool*>(field) = value.x != 0;
  }
}

void Pose::DivertMoveOf(const Object& object) {
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    if (slot.object != &object || set->channels[i].kind != Kind::Move || slot.isDiverted) continue;
    // Write leaves a diverted slot's origin alone, so a move made since the last write has to be
    // picked up here.
    if (object.position != slot.written) slot.origin = object.position;
    slot.isDiverted = true;
  }
}

Vec2 Pose::DivertedPosition(const Object& object) const {
  const auto slot = std::ranges::find(slots, true, &Slot::isDiverted);
  return slot == slots.end() ? object.position : slot->origin + Vec2(slot->value);
}

}  // namespace ilyra
