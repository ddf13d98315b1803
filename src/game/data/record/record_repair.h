// A save can be edited, damaged or made with other content. These bring such a record back to one that the game can
// play, changing as little as they can, and tell whether they changed anything.
#pragma once

#include "game/data/record/player_record.h"

namespace ilyra {

// Numbers out of range, indexes that point nowhere, duplicates and lists that don't match.
bool RepairRecordShape(PlayerRecord& record);

// Areas, weapons, partners, items, realms, skills and levels without a row. A table that isn't loaded objects to
// nothing.
bool FitRecordToTables(PlayerRecord& record);

}  // namespace ilyra
