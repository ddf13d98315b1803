#pragma once

#include <string>
#include <vector>

#include "engine/host/audio.h"
#include "platform/headless/host_recorder.h"
#include "platform/headless/stepped_clock.h"

namespace ilyra {

// Decodes nothing and records "sound <name>", "sound <name> loop" and "stop <name>". A clip counts as playing for as
// long as it would sound.
class RecordingAudio : public Audio {
 public:
  RecordingAudio(HostRecorder& recorder, const SteppedClock& clock) : recorder(recorder), clock(clock) {}

  std::optional<SoundId> Open(const AssetFile& file) override;
  bool IsReady(SoundId /*sound*/) const override { return true; }
  void Close(SoundId /*sound*/) override {}
  std::unique_ptr<AudioChannel> CreateChannel() override;

 private:
  class Channel;
  struct Sound {
    std::string name;
    Ticks length = 0;
  };

  const Sound& Find(SoundId sound) const { return sounds.at(static_cast<size_t>(sound)); }

  HostRecorder& recorder;
  const SteppedClock& clock;
  std::vector<Sound> sounds;
};

}  // namespace ilyra
