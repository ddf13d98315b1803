#pragma once

#include "engine/core/callback.h"
#include "engine/render/camera.h"

namespace ilyra {

// Moves the main camera by a fixed vector at a fixed speed, and then calls back.
class CameraMotion : public Component {
  ILYRA_COMPONENT(CameraMotion, Component);

 public:
  // Replaces the completion handlers.
  void Enable(Callback<> callback);
  void AddMotionComplete(Callback<> callback) { m_MotionComplete.push_back(std::move(callback)); }
  void RemoveMotionComplete(const Callback<>& callback) { std::erase(m_MotionComplete, callback); }

  Vec2 MotionVector{0, 0};
  float Speed = 8;

 private:
  void Update() override;

  bool m_Enable = false;
  Ref<Object> camera;
  Vec2 m_MotionTarget{0, 0};
  std::vector<Callback<>> m_MotionComplete;
};

}  // namespace ilyra
