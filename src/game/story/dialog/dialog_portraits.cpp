/*
 * Carries out the rows that concern the people on the stage. Each portrait is a child of one of
 * five slots and bears its asset's name. Some commands address the slots by cell position, others
 * look for the slot that holds a given name, so Load must have finished before a portrait can be
 * found by name. FadeIn and FadeOut start the tweens of all slots together and then wait for the
 * longest.
 */
#include "game/story/dialog/dialog_portraits.h"

#include <span>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/declare.h"
#include "game/story/dialog/dialog_cells.h"
#include "game/widgets/speech/character_tachie_controller.h"

namespace ilyra {
namespace {

constexpr float kListenerBrightness = 0.75f;
constexpr float kFadeInFrom = 0.15f;
constexpr float kSetAnimPause = 0.35f;

// Accepts a null slot, so that the result of FindSlot can be passed on unchecked, and gives null
// for a slot without a portrait.
CharacterTachieController* PortraitIn(Object* slot) {
  return slot ? slot->GetComponentInChildren<CharacterTachieController>() : nullptr;
}

void PlayStates(Object* slot, std::span<const std::string> states) {
  CharacterTachieController* portrait = PortraitIn(slot);
  if (!portrait) return;
  for (const std::string& state : states) portrait->SetAnimatorState(state, false);
}

void Tint(Object& slot, float brightness, bool tweenColor) {
  if (CharacterTachieController* portrait = PortraitIn(&slot)) portrait->SetGrey(brightness, tweenColor);
}

// The animated layers of the portrait start again from white at `from`, and the slot as a whole fades too.
void Fade(CanvasGroup& slot, float from, float to, float seconds) {
  for (Animator* part : slot.object().GetComponentsInChildren<Animator>()) {
    if (Graphic* image = part->object().GetComponent<Graphic>()) {
      // Ends a fade that may still be running on this layer, which would otherwise go on changing
      // the same alpha as the new one.
      Tween::Cancel(image->object());
      image->color = palette::kWhite.Faded(from);
      Tween::Alpha(*image, to, seconds);
    }
  }
  Tween::Cancel(slot.object());
  // Only the layers jump to `from`. The slot as a whole fades on from whatever alpha it has at the
  // moment.
  Tween::Alpha(slot, to, seconds);
}

}  // namespace

ILYRA_DECLARE(DialogPortraits) {
  FIELD(resources);
  FIELD(pos_sprite);
  FIELD(slots);
}

// All loads are started before the first is awaited, so they overlap, and the command ends when
// the slowest is done.
Routine DialogPortraits::Load(const DialogData* row) {
  std::vector<RoutineHandle> loads;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (const std::string& name = cell::OfSlot(*row, i); !cell::IsEmpty(name)) {
      loads.push_back(StartRoutine(LoadImage(i, name)));
    }
  }
  for (const RoutineHandle& load : loads) co_await load;
}

Routine DialogPortraits::LoadImage(size_t slot, std::string name) {
  // The old portrait goes before the new one is loaded, also when the name is the same. The slot
  // is empty until the load ends, and stays so if it fails.
  if (CharacterTachieController* shown = PortraitIn(&slots[slot]->object())) shown->object().Destroy();
  co_await resources->Load("Tachie/", name, &slots[slot]->object());
}

void DialogPortraits::SetPos(const DialogData* row) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (const auto position = cell::Position(cell::OfSlot(*row, i))) slots[i]->object().position = *position;
  }
}

Routine DialogPortraits::FadeIn(const DialogData* row) {
  float longest = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::vector<std::string> parts = cell::List(cell::OfSlot(*row, i));
    if (parts.empty()) continue;
    // The parts 0.5, idle and smile play idle and then smile, and fade in over 0.5 seconds. States
    // are played only with exactly three parts; with two, the second is ignored.
    if (parts.size() == 3) PlayStates(&slots[i]->object(), std::span(parts).subspan(1));
    const float seconds = cell::Number(parts[0]);
    Fade(*slots[i], kFadeInFrom, 1, seconds);
    longest = std::max(longest, seconds);
  }
  // With 0.5 seconds in one slot and 1.2 in another, the script goes on after 1.2. If all cells
  // are empty, the wait is 0.
  co_await Seconds(longest);
}

Routine DialogPortraits::FadeOut(const DialogData* row) {
  float longest = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string& time = cell::OfSlot(*row, i);
    if (cell::IsEmpty(time)) continue;
    Fade(*slots[i], 1, 0, cell::Number(time));
    longest = std::max(longest, cell::Number(time));
  }
  co_await Seconds(longest);
}

void DialogPortraits::SetGrey(const DialogData* row) {
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string& brightness = cell::OfSlot(*row, i);
    if (!cell::IsEmpty(brightness)) Tint(slots[i]->object(), cell::Number(brightness), false);
  }
}

Routine DialogPortraits::SetAnim(const DialogData* row) {
  PlayStates(FindSlot(row->value0), cell::List(row->value1));
  PlayStates(FindSlot(row->value0), cell::List(row->value2));
  // The pause is the same whether or not a portrait of that name was found.
  co_await Seconds(kSetAnimPause);
}

void DialogPortraits::Unload(const DialogData* row) {
  // The container was chosen because it has a child of this name, so the second search can't come
  // back null.
  if (const Object* container = FindContainer(row->value0)) ChildNamed(*container, row->value0)->Destroy();
}

Routine DialogPortraits::MovePos(const DialogData* row) {
  const float seconds = cell::Number(row->value2);
  Object* container = FindContainer(row->value0);
  if (const auto position = cell::Position(row->value1); container && position) {
    // Moves the container and not the child, so naming one picture moves all the pictures in the
    // holder. If the name or the position can't be used, nothing moves, but the script still
    // waits.
    Tween::Move(*container, *position, seconds).WithEase(Ease::inOutSine);
  }
  co_await Seconds(seconds);
}

void DialogPortraits::SetSprite(const DialogData* row) {
  Log::Error("SetSpriteOrder需要修正");
  Object* container = FindContainer(row->value0);
  if (!container) return;
  container->position = cell::Position(row->value1).value_or(container->position);
  // A script counts from the dialog's own order.
  int order = object().order.value_or(0) + ParseNumber<int16_t>(row->value3).value_or(0);
  // The order rises by one with each graphic: with a dialog order of 10 and a value3 of 5, three
  // graphics get 15, 16 and 17. An empty value3 leaves their orders as they are.
  for (Graphic* graphic : container->GetComponentsInChildren<Graphic>()) {
    if (!cell::IsEmpty(row->value3)) graphic->object().order = order++;
    graphic->color = cell::Tint(row->value2).value_or(graphic->color);
  }
}

void DialogPortraits::BeginSpeech(const DialogData& row, bool tweenColor) {
  Object* speaker = FindSlot(row.value2);
  const std::vector<std::string> states = cell::List(row.value3);
  // The states of value5 are played between the two of value3: with a and b in value3 and c in
  // value5, the order is a, c, b. If value3 has one state or more than two, only its first is
  // played.
  if (!states.empty()) PlayStates(speaker, std::span(states).first(1));
  PlayStates(speaker, cell::List(row.value5));
  if (states.size() == 2) PlayStates(speaker, std::span(states).last(1));

  for (const auto& group : slots) {
    Object& slot = group->object();
    const bool isSpeaking = ChildNamed(slot, row.value2);
    if (!cell::IsEmpty(row.value2)) Tint(slot, isSpeaking ? 1 : kListenerBrightness, tweenColor);
    // Listeners go to the back one by one and so end up in reverse: with slot 2 speaking, the
    // slots stand as 4, 3, 1, 0, 2 from back to front. This happens even if value2 is empty, when
    // no slot is tinted.
    isSpeaking ? slot.SetAsLastSibling() : slot.SetAsFirstSibling();
  }
}

void DialogPortraits::EndSpeech(const DialogData& row) { PlayStates(FindSlot(row.value2), cell::List(row.value4)); }

Object* DialogPortraits::FindSlot(std::string_view name) const {
  for (const auto& slot : slots) {
    if (ChildNamed(slot->object(), name)) return &slot->object();
  }
  return nullptr;
}

// Pictures are searched first, so a picture takes precedence over a portrait of the same name.
Object* DialogPortraits::FindContainer(std::string_view name) const {
  return ChildNamed(*pos_sprite, name) ? pos_sprite.get() : FindSlot(name);
}

}  // namespace ilyra
