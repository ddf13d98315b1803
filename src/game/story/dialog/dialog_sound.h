#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/tables/dialog_table.h"

namespace ilyra {

// A dialog's music and sounds. It remembers the track that was playing before the script's first change.
class DialogSound : public Component {
  ILYRA_COMPONENT(DialogSound, Component);

 public:
  // value0: the track; value1: seconds.
  void SetBgm(const DialogData* row);
  // value0: seconds.
  void RevertBgm(const DialogData* row);
  // value0: the sound.
  void PlayEffect(const DialogData* row);
  // Goes back to the remembered track, or fades into silence.
  void End(bool toSilence);

 private:
  void Revert(float fadeSeconds);

  std::string tmpBgmName;
};

}  // namespace ilyra
