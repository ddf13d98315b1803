#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace ilyra {

// Colours the text beside it from bottom to top, in place of the text's own colour.
class TextGradient : public Component {
  ILYRA_COMPONENT(TextGradient, Component);

 public:
  Color topColor = palette::kWhite;
  Color bottomColor = palette::kBlack;

 private:
  void LateUpdate() override;
};

}  // namespace ilyra
