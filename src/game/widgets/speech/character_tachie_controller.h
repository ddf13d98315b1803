#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/graphic.h"

namespace ilyra {

// The standing portrait of someone who speaks. Its eyes, its mouth and an extra layer each have their own animator.
class CharacterTachieController : public Component {
  ILYRA_COMPONENT(CharacterTachieController, Component);

 public:
  // The name tells the layer: it holds "apaka", "eye" or "mouth". During a switching effect only the first plays.
  void SetAnimatorState(std::string_view state, bool switchingEffect = false);
  // Darkens the portrait to that brightness and leaves its opacity alone.
  void SetGrey(float value, bool tweenColor);
  // Of the eyes and the mouth.
  void EnableAnimator(bool enable);
  // Makes the picture on the named object below the portrait transparent, and hides the object.
  void OnHideAnimatorComplete(const std::string& param);

  Ref<Animator> animatorEye_0;
  Ref<Animator> animatorMouth_0;
  Ref<Animator> animatorApaka;
  // Where the portrait is one rig, that is `imageCharacter` and there are no separate eye and mouth pictures.
  Ref<Graphic> imageCharacter;
  Ref<Graphic> imageEye_0;
  Ref<Graphic> imageMouth_0;
  Ref<Graphic> imageApaka;

 private:
  void SetBrightness(float value);

  Ref<Tween> greying;
};

}  // namespace ilyra
