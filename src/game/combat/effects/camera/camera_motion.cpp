/*
 * Slides the first listed camera to a target, one step a frame, and then runs the completion
 * handlers. `Enable` has to come before `AddMotionComplete`, since it replaces the handlers.
 */
#include "game/combat/effects/camera/camera_motion.h"

#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(CameraMotion) {
  FIELD(MotionVector);
  FIELD(Speed);
}

void CameraMotion::Enable(Callback<> callback) {
  const std::vector<Camera*> cameras = Camera::All();
  camera = cameras.empty() ? nullptr : &cameras.front()->object();
  m_Enable = true;
  if (camera) m_MotionTarget = camera->position + MotionVector;
  m_MotionComplete = {std::move(callback)};
}

void CameraMotion::Update() {
  if (!m_Enable) return;
  if (!camera || camera->position == m_MotionTarget) {
    m_Enable = false;
    // Goes through a copy, because a handler may change the list or call `Enable` again. Clearing
    // the flag beforehand keeps such a restart alive.
    for (const Callback<>& callback : std::vector(m_MotionComplete)) callback();
    return;
  }
  const Vec2 way = m_MotionTarget - camera->position;
  const float step = Speed * Time::deltaTime();
  // The last step lands exactly on the target, as the comparison above needs.
  camera->position = Length(way) <= step ? m_MotionTarget : camera->position + way * (step / Length(way));
}

}  // namespace ilyra
