#pragma once

namespace ilyra {

// Asks the player whether to quit the game. It saves first, as quitting would, so that it warns when that fails: while
// the disk refuses the record, leaving loses what was played since the last save that worked.
void AskToQuit();

// The player closes the window. With the record saved, or when the player closes it again while asked, the game may
// quit at once; otherwise the window stays and the player is asked, as by `AskToQuit`.
bool MayCloseWindow();

}  // namespace ilyra
