/*
 * Stands in for an audio player by writing requests to the recorder and using the stepped clock to
 * tell whether a clip would still be sounding. Opening a file works out the clip's length from its
 * Ogg Vorbis bytes and appends an entry to `sounds`, whose index becomes the id. A channel looks
 * that id up when it plays and keeps only a name and an end time.
 */
#include "platform/headless/recording_audio.h"

#include <filesystem>
#include <limits>

namespace ilyra {
namespace {

// The little-endian number at the offset, or 0 when it lies past the end.
uint32_t NumberAt(std::string_view bytes, size_t offset) {
  // A file cut short thus reads as rate 0, which `VorbisLength` refuses.
  if (offset + sizeof(uint32_t) > bytes.size()) return 0;
  uint32_t number = 0;
  for (size_t i = sizeof(uint32_t); i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return number;
}

// The first packet gives the sample rate, and the last page the number of samples up to its end.
std::optional<Ticks> VorbisLength(std::string_view bytes) {
  constexpr std::string_view kPage = "OggS", kFirstPacket = "\x01vorbis";
  constexpr size_t kSamplesInPage = 6, kRateInPacket = 12;
  const size_t packet = bytes.find(kFirstPacket);
  if (!bytes.starts_with(kPage) || packet == std::string_view::npos) return std::nullopt;
  const uint32_t rate = NumberAt(bytes, packet + kRateInPacket);
  if (rate == 0) return std::nullopt;
  // For example, 88200 samples at 44100 Hz give 2 * `kTicksPerSecond`. The search from the end
  // surely succeeds, as the file starts with the same mark.
  return NumberAt(bytes, bytes.rfind(kPage) + kSamplesInPage) * kTicksPerSecond / rate;
}

}  // namespace

class RecordingAudio::Channel : public AudioChannel {
 public:
  explicit Channel(RecordingAudio& audio) : audio(audio) {}

  void Play(SoundId id, bool loop) override {
    const Sound& sound = audio.Find(id);
    audio.recorder.Record("sound {}{}", sound.name, loop ? " loop" : "");
    name = sound.name;
    end = loop ? std::numeric_limits<Ticks>::max() : audio.clock.Elapsed() + sound.length;
  }
  // Leaves `name` and `end` alone, so neither `IsPlaying` nor `Stop` takes notice of a one-shot.
  void PlayOneShot(SoundId id) override { audio.recorder.Record("sound {}", audio.Find(id).name); }
  void Stop() override {
    // A clip that has already run out leaves no "stop" line.
    if (IsPlaying()) audio.recorder.Record("stop {}", name);
    end = 0;
  }
  bool IsPlaying() const override { return audio.clock.Elapsed() < end; }
  void SetVolume(float /*volume*/) override {}

 private:
  RecordingAudio& audio;
  std::string name;
  Ticks end = 0;
};

std::optional<SoundId> RecordingAudio::Open(const AssetFile& file) {
  const std::optional<Ticks> length = VorbisLength(*file.bytes);
  if (!length) return std::nullopt;
  sounds.push_back({std::filesystem::path(file.name).stem(), *length});
  return static_cast<SoundId>(sounds.size() - 1);
}

std::unique_ptr<AudioChannel> RecordingAudio::CreateChannel() { return std::make_unique<Channel>(*this); }

}  // namespace ilyra
