// The full-screen cut-in before the heroine's last skill. It closes itself at the end of its clip, or after 2.1 s,
// whichever comes first.
#pragma once

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class IlyraSkillCutinUI : public IlyraUIBase {
  ILYRA_COMPONENT(IlyraSkillCutinUI, IlyraUIBase);

 public:
  static constexpr const char* PATH = "SkillCutin/skillcutin_ilyra";
  static constexpr float kLongest = 2.1f;

  void OnAnimCutinFinish();

 private:
  void Start() override;
  Routine CloseLater();
};

// Hides the battle cameras behind an opaque veil, or shows them again and lifts it.
class CameraFadeUI : public IlyraUIBase {
  ILYRA_COMPONENT(CameraFadeUI, IlyraUIBase);

 public:
  static constexpr const char* PATH = "UI/ui_camera_fade";
  static constexpr float kFadeSeconds = 0.3f;

  void Setup(bool enableAllCamera, bool fadeEffect, Callback<> onFinished);

  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<Object>> listCamera;

 private:
  void HideCameras(const Callback<>& onFinished);
  void CloseAndFinish(const Callback<>& onFinished);
};

}  // namespace ilyra
