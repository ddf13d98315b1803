/*
 * Carries out the rows that change the stage around the people. Most commands start a tween and
 * then wait for the same number of seconds, so the next row begins when the change is complete.
 * Backgrounds stay in their holder after fading and are found again by name, whereas pictures are
 * destroyed when they are unloaded or pushed out.
 */
#include "game/story/dialog/dialog_scenery.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "game/story/dialog/dialog_cells.h"

namespace ilyra {
namespace {

constexpr size_t kMaxPictures = 2;

Vec2 RandomPointOfUnitDisc() {
  const float angle = Radians(Random::Decoration().Range(0.0f, 360.0f));
  // The square root spreads the points evenly over the disc instead of crowding them at the
  // centre. A draw of 0.25 gives a radius of 0.5, and the circle inside that radius holds just a
  // quarter of the area.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Decoration().Range(0.0f, 1.0f));
}

void FadeImage(Object& object, float to, float seconds) {
  Tween::Cancel(object);
  CanvasGroup& group = object.GetOrAddComponent<CanvasGroup>();
  // Zero seconds sets the alpha at once without a tween, which FadeInImage relies on to hide the
  // object before fading it in.
  if (seconds > 0) {
    Tween::Alpha(group, to, seconds);
  } else {
    group.alpha = to;
  }
}

void FadeInImage(Object& object, float seconds) {
  FadeImage(object, 0, 0);
  FadeImage(object, 1, seconds);
}

}  // namespace

ILYRA_DECLARE(DialogScenery) {
  FIELD(resources);
  FIELD(sprite_bg);
  FIELD(pos_sprite);
  FIELD(cameraTachie);
  FIELD(cameraTachieEffect);
  FIELD(blockerCenter);
}

Routine DialogScenery::LoadBackground(const DialogData* row) {
  // A background that is still in the holder is brought to the front and not loaded again, with
  // its DynamicBackground component disabled.
  Object* background = ChildNamed(*sprite_bg, row->value0);
  if (background) {
    if (Component* scrolling = background->GetComponent("DynamicBackground")) scrolling->SetEnabled(false);
    background->SetAsLastSibling();
  } else {
    background = co_await resources->Load("BattleBG/", row->value0, sprite_bg);
  }
  const float seconds = cell::Number(row->value1);
  if (background) FadeInImage(*background, seconds);
  co_await Seconds(seconds);
}

Routine DialogScenery::FadeOutBackgrounds(const DialogData* row) {
  const float seconds = cell::Number(row->value0);
  for (Object* background : sprite_bg->Children()) FadeImage(*background, 0, seconds);
  co_await Seconds(seconds);
}

Routine DialogScenery::LoadPicture(const DialogData* row) {
  // Makes room before loading: with A and B shown, loading C removes A, the first child, and
  // leaves B and C.
  if (const auto shown = pos_sprite->Children(); shown.size() >= kMaxPictures) shown.front()->Destroy();
  const float seconds = cell::Number(row->value2);
  if (Object* picture = co_await resources->Load("Dialog/", row->value0, pos_sprite)) {
    pos_sprite->position = cell::Position(row->value1).value_or(pos_sprite->position);
    FadeInImage(*picture, seconds);
  }
  co_await Seconds(seconds);
}

Routine DialogScenery::UnloadPicture(const DialogData* row) {
  // Held as a Ref because the picture may be destroyed by something else during the wait, which is
  // why it is tested again afterwards. An unknown name waits 0 seconds.
  const Ref<Object> picture = ChildNamed(*pos_sprite, row->value0);
  const float seconds = picture ? cell::Number(row->value1) : 0;
  if (picture) FadeImage(*picture, 0, seconds);
  co_await Seconds(seconds);
  if (picture) picture->Destroy();
}

Routine DialogScenery::ShowEffect(const DialogData* row) {
  if (Object* effect = co_await resources->Load("Dialog/", row->value0, cameraTachieEffect)) {
    effect->position = cell::Position(row->value1).value_or(effect->position);
  }
}

Routine DialogScenery::ShakeCamera(const DialogData* row) {
  const double end = Time::time() + cell::Number(row->value1);
  do {
    cameraTachie->position = RandomPointOfUnitDisc() * cell::Number(row->value0);
    co_await NextFrame();
  } while (Time::time() < end);
  // The shake sets the position outright and ends at the origin, so an offset from before it is
  // lost.
  cameraTachie->position = {0, 0};
}

Routine DialogScenery::FadeScreen(const DialogData* row, const Color* color) {
  const bool covers = cell::Flag(row->value0);
  const float seconds = cell::Number(row->value1);
  Tween::Cancel(blockerCenter->object());
  blockerCenter->object().SetActive(true);
  // Covering starts clear and ends opaque, uncovering the reverse. `color` must not be null, and
  // is read only here, before the wait.
  blockerCenter->color = color->WithAlpha(covers ? 0 : 1);
  Tween::Alpha(*blockerCenter, covers ? 1 : 0, seconds);
  co_await Seconds(seconds);
  // After covering, the blocker stays active and keeps the stage hidden until a later row uncovers
  // it.
  blockerCenter->object().SetActive(covers);
}

}  // namespace ilyra
