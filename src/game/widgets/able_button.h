#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace ilyra {

// A button that can't act now looks disabled and shows the words that say what is missing in place of its own; a press
// still reaches it, so that the screen can answer it.
void ShowWhetherAble(Button& button, bool able, Object& ownWords, Object& missingWords);

}  // namespace ilyra
