#include "engine/render/camera.h"

#include "engine/scene/declare.h"
#include "engine/scene/service.h"

namespace ilyra {
namespace {

struct KnownCameras : Service<KnownCameras> {
  std::vector<Ref<Camera>> cameras;
};

Affine ViewOfLayer(int layer) {
  for (const Camera* camera : Camera::All()) {
    if (layer != 0 && std::ranges::count(camera->layers, layer)) return camera->View();
  }
  return {};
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
  std::erase_if(cameras, [](const Camera* camera) { return !camera; });
  cameras.emplace_back(this);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> active;
  for (Camera* camera : KnownCameras::instance().cameras) {
    if (camera && camera->IsActiveAndEnabled()) active.push_back(camera);
  }
  std::ranges::stable_sort(active, {}, &Camera::depth);
  return active;
}

Vec2 Camera::CanvasPosition(const Object& object) {
  return ViewOfLayer(object.EffectiveLayer()).Point(object.WorldPosition());
}

Vec2 Camera::CanvasToWorld(Vec2 canvas, int layer) { return ViewOfLayer(layer).Inverse().Point(canvas); }

Affine Camera::View() const { return Affine::From({0, 0}, 0, {zoom, zoom}) * object().WorldTransform().Inverse(); }

ILYRA_DECLARE(PinnedToView) {}

void PinnedToView::Affect(Appearance& appearance) const { appearance.transform = object().TransformIn(kCanvasRect); }

}  // namespace ilyra
