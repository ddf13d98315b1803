/*
 * Scrolls the second and third layers sideways during a run, wraps them by one picture width, and
 * snaps them to precomputed places when the run ends. EnableScroll(true) has to come before
 * EnableScroll(false), because it sets the targets that the latter applies. Between runs the third
 * layer can keep drifting.
 */
#include "game/combat/effects/scenery/dynamic_background.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/render/graphic.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

constexpr float kLeftmostX = -1080;
constexpr float kRightmostX = 360;

void Place(Object* layer, Vec2 position) {
  if (!layer) return;
  layer->position = position;
  DynamicBackground::RepositionBg(*layer);
}

void Scroll(Object* layer, float speed) {
  if (layer && speed > 0) Place(layer, layer->position + Vec2(speed * Time::deltaTime(), 0));
}

}  // namespace

ILYRA_DECLARE(DynamicBackground) {
  OPTIONAL_FIELD(bg_1);
  OPTIONAL_FIELD(bg_2);
  FIELD(scrollSpeed_2);
  OPTIONAL_FIELD(bg_3);
  FIELD(scrollSpeed_3);
  FIELD(autoScrollSpeed_3);
}

void DynamicBackground::Update() {
  if (isEnableScroll) Scroll(bg_2, scrollSpeed_2);
  Scroll(bg_3, isEnableScroll ? scrollSpeed_3 : autoScrollSpeed_3);
}

// Moves by a single width, which keeps the repeating picture in step: x = 365 becomes -355, and
// -1080 becomes -360.
void DynamicBackground::RepositionBg(Object& layer) {
  if (layer.position.x <= kLeftmostX) {
    layer.position += BG_WIDTH;
  } else if (layer.position.x >= kRightmostX) {
    layer.position -= BG_WIDTH;
  }
}

void DynamicBackground::SetBgWidth(float width, int groupNum) {
  for (Object* layer : Layers()) layer->size.x = static_cast<float>(groupNum) * width;
}

void DynamicBackground::EnableScroll(bool isEnable, int /*areaPosIndex*/) {
  isEnableScroll = isEnable;
  if (isEnable) {
    // At a speed of 50 the target lies 100 units ahead, whatever the frame times add up to.
    if (bg_2) targetPos_2 = bg_2->position + Vec2(kRunSeconds * scrollSpeed_2, 0);
    if (bg_3) targetPos_3 = bg_3->position + Vec2(kRunSeconds * scrollSpeed_3, 0);
  } else {
    // Place wraps the target as well, since it may lie beyond the right limit.
    Place(bg_2, targetPos_2);
    Place(bg_3, targetPos_3);
  }
}

std::vector<Object*> DynamicBackground::Layers() const {
  // Layers are optional, so the callers get only those that are set.
  std::vector<Object*> layers{bg_1, bg_2, bg_3};
  std::erase(layers, nullptr);
  return layers;
}

void DynamicBackground::TintLayers(Color color, float seconds) {
  for (Object* layer : Layers()) {
    for (Graphic* graphic : layer->GetComponentsInChildren<Graphic>()) Tween::Tint(*graphic, color, seconds);
  }
}

}  // namespace ilyra
