/*
 * Converts between world and canvas positions through the cameras that have registered themselves
 * on waking. A position's layer picks the camera, and that camera's view is applied forwards to
 * reach the canvas or inverted to come back. Layer 0, and a layer that no active camera shows, use
 * the identity, so there world and canvas coordinates agree.
 */
#include "engine/render/camera.h"

#include "engine/scene/declare.h"
#include "engine/scene/service.h"

namespace ilyra {
namespace {

struct KnownCameras : Service<KnownCameras> {
  std::vector<Ref<Camera>> cameras;
};

// That of the first active camera by depth that shows the layer.
Affine ViewOfLayer(int layer) {
  if (layer == 0) return {};
  const Camera* shown = nullptr;
  for (const Camera* camera : KnownCameras::instance().cameras) {
    if (!camera || !camera->IsActiveAndEnabled() || !std::ranges::count(camera->layers, layer)) continue;
    // The strict comparison lets the camera that registered first win among equal depths.
    if (!shown || camera->depth < shown->depth) shown = camera;
  }
  return shown ? shown->View() : Affine{};
}

}  // namespace

ILYRA_DECLARE(Camera) {
  FIELD(layers);
  FIELD(depth);
  FIELD(zoom);
  FIELD(blur);
}

void Camera::Awake() {
  auto& cameras = KnownCameras::instance().cameras;
  // Entries that have become null are dropped only here, so the loops over the list must test for
  // null themselves.
  std::erase_if(cameras, [](const Camera* camera) { return !camera; });
  cameras.emplace_back(this);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> active;
  CollectActive(active);
  return active;
}

void Camera::CollectActive(std::vector<Camera*>& into) {
  into.clear();
  for (Camera* camera : KnownCameras::instance().cameras) {
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    // There are only ever a few, and a stable sort of the library's would borrow memory every frame.
    auto place = into.end();
    while (place != into.begin() && (*std::prev(place))->depth > camera->depth) --place;
    // Equal depths keep their order of registration: depths 2, 0, 2 come out as 0, then the two 2s
    // as they woke.
    into.insert(place, camera);
  }
}

Vec2 Camera::CanvasPosition(const Object& object) {
  return ViewOfLayer(object.EffectiveLayer()).Point(object.WorldPosition());
}

Vec2 Camera::CanvasToWorld(Vec2 canvas, int layer) { return ViewOfLayer(layer).Inverse().Point(canvas); }

Affine Camera::View() const { return Affine::From({0, 0}, 0, {zoom, zoom}) * object().WorldTransform().Inverse(); }

ILYRA_DECLARE(PinnedToView) {}

void PinnedToView::Affect(Appearance& appearance) const { appearance.transform = object().TransformIn(kCanvasRect); }

}  // namespace ilyra
