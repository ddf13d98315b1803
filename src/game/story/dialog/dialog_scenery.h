#pragma once

#include "engine/render/image.h"
#include "game/data/tables/dialog_table.h"
#include "game/story/dialog/dialog_resources.h"

namespace ilyra {

// All of a dialog's stage but the people: backgrounds, pictures, effects, shakes and full-screen fades.
class DialogScenery : public Component {
  ILYRA_COMPONENT(DialogScenery, Component);

 public:
  // value0: the name below "BattleBG/"; value1: seconds of fading in over the last background.
  Routine LoadBackground(const DialogData* row);
  // value0: seconds.
  Routine FadeOutBackgrounds(const DialogData* row);
  // value0: the name below "Dialog/"; value1: the position of all pictures; value2: seconds. At most two stay.
  Routine LoadPicture(const DialogData* row);
  // value0: the name; value1: seconds.
  Routine UnloadPicture(const DialogData* row);
  // value0: the name below "Dialog/"; value1: the position.
  Routine ShowEffect(const DialogData* row);
  // value0: the radius; value1: seconds.
  Routine ShakeCamera(const DialogData* row);
  // value0: whether the screen is covered or uncovered; value1: seconds.
  Routine FadeScreen(const DialogData* row, const Color* color);

  void DestroyPictures() { pos_sprite->DestroyChildren(); }

 private:
  Ref<DialogResources> resources;
  Ref<Object> sprite_bg;
  Ref<Object> pos_sprite;
  // All that a shake moves.
  Ref<Object> cameraTachie;
  Ref<Object> cameraTachieEffect;
  Ref<Image> blockerCenter;
};

}  // namespace ilyra
