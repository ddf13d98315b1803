#pragma once

#include <array>

#include "engine/ui/canvas_group.h"
#include "game/data/tables/dialog_table.h"
#include "game/story/dialog/dialog_resources.h"

namespace ilyra {

// The five slots in which a dialog's people stand. In the commands that say "for each slot", value0 to value4 belong
// to slots 0 to 4, and an empty cell leaves its slot alone. A name that nobody on the stage has changes nothing.
class DialogPortraits : public Component {
  ILYRA_COMPONENT(DialogPortraits, Component);

 public:
  // For each slot: the name below "Tachie/".
  Routine Load(const DialogData* row);
  // For each slot: its position.
  void SetPos(const DialogData* row);
  // For each slot: seconds, and optionally two states to play first.
  Routine FadeIn(const DialogData* row);
  // For each slot: seconds.
  Routine FadeOut(const DialogData* row);
  // For each slot: its brightness.
  void SetGrey(const DialogData* row);
  // value0: the name; value1, value2: states.
  Routine SetAnim(const DialogData* row);

  // In these three, value0 may also name a picture.
  void Unload(const DialogData* row);
  // value1: the position; value2: seconds.
  Routine MovePos(const DialogData* row);
  // value1: the position; value2: a colour; value3: a drawing order.
  void SetSprite(const DialogData* row);

  // Brings the speaker of a text row (value2) forward with the states of value3 and value5, and dims the others.
  void BeginSpeech(const DialogData& row, bool tweenColor);
  // Plays the states of value4.
  void EndSpeech(const DialogData& row);

 private:
  Routine LoadImage(size_t slot, std::string name);
  Object* FindSlot(std::string_view name) const;
  // The slot, or the holder of the pictures, that has a child of that name.
  Object* FindContainer(std::string_view name) const;

  Ref<DialogResources> resources;
  Ref<Object> pos_sprite;
  std::array<Ref<CanvasGroup>, 5> slots;
};

}  // namespace ilyra
