#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Covers every scene change after the first. In its ending form it is plain white and fades out slowly.
class LoadingUI : public IlyraUIBase {
  ILYRA_COMPONENT(LoadingUI, IlyraUIBase);

 public:
  void ED_Setup();
  void CloseEdLoading();

 private:
  Ref<Object> bgWhite;
  Ref<Object> aniIlyra;
  Ref<Object> aniLoading;
};

// The title picture with the bar that start-up fills.
class FirstLoadingUI : public IlyraUIBase {
  ILYRA_COMPONENT(FirstLoadingUI, IlyraUIBase);

 public:
  void UpdateLoadingValue(float value);

 private:
  Ref<Image> imgBar;
  Ref<Text> textPercent;
};

}  // namespace ilyra
