#pragma once

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The short flash that announces a found realm. It closes itself when its clip ends and reports so at once, while it
// still fades out; the back key cannot cut it short.
class RealmTouchUI : public IlyraUIBase {
  ILYRA_COMPONENT(RealmTouchUI, IlyraUIBase);

 public:
  bool m_AnimEnd() const { return m_animEnd; }

 private:
  void Awake() override;
  void OnAnimatorStart() { m_animEnd = false; }
  void OnAnimatorEnd();
  void OnAnimPlaySound(const std::string& name);

  bool m_animEnd = false;
};

}  // namespace ilyra
