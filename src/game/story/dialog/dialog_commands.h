#pragma once

#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "game/data/tables/dialog_table.h"

namespace ilyra {

// Carries out one row on the dialog player's object, and ends when the script may go on.
using DialogCommand = Routine (*)(Object* player, const DialogData* row);

// Null for a word that is no command.
DialogCommand FindDialogCommand(std::string_view word);

}  // namespace ilyra
