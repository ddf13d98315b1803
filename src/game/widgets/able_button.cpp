/*
 * Sets a button's look and activates one of two texts, hiding the other.
 */
#include "game/widgets/able_button.h"

namespace ilyra {

void ShowWhetherAble(Button& button, bool able, Object& ownWords, Object& missingWords) {
  button.looksDisabled = !able;
  ownWords.SetActive(able);
  missingWords.SetActive(!able);
}

}  // namespace ilyra
