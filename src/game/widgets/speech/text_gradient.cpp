/*
 * Sets the gradient on the text again every frame and whitens the text's own colour, keeping its
 * alpha so that fades still show.
 */
#include "game/widgets/speech/text_gradient.h"

#include "engine/render/text.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(TextGradient) {
  FIELD(topColor);
  FIELD(bottomColor);
}

void TextGradient::LateUpdate() {
  Text* text = object().GetComponent<Text>();
  if (!text) return;
  text->color = palette::kWhite.WithAlpha(text->color.a);
  text->gradientTop = topColor;
  text->gradientBottom = bottomColor;
}

}  // namespace ilyra
