#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace ilyra {

// A background of up to three layers. The first stands still in the world; the others follow the view at speeds of
// their own while the heroine runs, which makes them look further away.
class DynamicBackground : public Component {
  ILYRA_COMPONENT(DynamicBackground, Component);

 public:
  // The step by which layers wrap round, and so the width of their pictures.
  static constexpr Vec2 BG_WIDTH{720, 0};

  virtual void SetBgWidth(float width, int groupNum);
  // However long a run takes, at its end each layer has moved by exactly `kRunSeconds` of its speed.
  virtual void EnableScroll(bool isEnable, int areaPosIndex);
  virtual void SetOffsetY(int /*areaPosIndex*/) {}
  virtual void RevertOffsetY() {}

  static void RepositionBg(Object& layer);
  void FadeIn(float p_time) { TintLayers(palette::kWhite, p_time); }
  void FadeOut(float p_time) { TintLayers(palette::kBlack, p_time); }

 protected:
  static constexpr float kRunSeconds = 2;

  Ref<Object> bg_1;
  Ref<Object> bg_2;
  float scrollSpeed_2 = 0;
  Ref<Object> bg_3;
  float scrollSpeed_3 = 0;
  // The third layer's speed between runs.
  float autoScrollSpeed_3 = 0;
  bool isEnableScroll = false;

 private:
  void Update() override;
  std::vector<Object*> Layers() const;
  void TintLayers(Color color, float seconds);

  Vec2 targetPos_2{0, 0};
  Vec2 targetPos_3{0, 0};
};

}  // namespace ilyra
