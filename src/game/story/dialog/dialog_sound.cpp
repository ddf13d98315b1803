/*
 * Changes the music for a script and can put the earlier track back. The remembered name links the
 * methods: SetBgm fills it if it is empty, and Revert empties it.
 */
#include "game/story/dialog/dialog_sound.h"

#include "engine/scene/declare.h"
#include "game/framework/sound/sound_manager.h"
#include "game/story/dialog/dialog_cells.h"

namespace ilyra {

ILYRA_DECLARE(DialogSound) {}

void DialogSound::SetBgm(const DialogData* row) {
  // With A playing, changes to B and then C still remember A.
  if (tmpBgmName.empty()) tmpBgmName = SoundManager::instance().CurrentPlayingBGM();
  SoundManager::instance().PlayBgm(row->value0, cell::Number(row->value1), true);
}

void DialogSound::RevertBgm(const DialogData* row) { Revert(cell::Number(row->value0)); }

void DialogSound::PlayEffect(const DialogData* row) { PlaySound(row->value0); }

void DialogSound::End(bool toSilence) {
  constexpr float kFadeSeconds = 1;
  toSilence ? SoundManager::instance().StopBgm(kFadeSeconds) : Revert(kFadeSeconds);
}

void DialogSound::Revert(float fadeSeconds) {
  // Emptied on use, so End does not restart the track after a RevertBgm.
  if (!tmpBgmName.empty()) SoundManager::instance().PlayBgm(std::exchange(tmpBgmName, {}), fadeSeconds, true);
}

}  // namespace ilyra
