#pragma once

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

void PlayOpeningEffect(Object& screen, TransferEffect effect);
// Ends by destroying the screen. Meanwhile its controls don't answer, so a second tap on one does nothing.
void PlayClosingEffect(Object& screen, TransferEffect effect);

}  // namespace ilyra
