/*
 * Recognises Ogg Vorbis data by its first bytes and decodes it from memory into the format of the
 * mix. An SDL stream over the bytes feeds vorbisfile through callbacks, and each decoded block of
 * 16-bit samples passes through an SDL audio stream, which converts channels, rate and sample
 * type. The whole result is fetched at the end.
 */
#include "platform/desktop/vorbis.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>

#include "platform/common/owned_handle.h"

namespace ilyra {
namespace {

SDL_RWops* StreamOf(void* source) { return static_cast<SDL_RWops*>(source); }

// With no close callback, ov_clear leaves the stream open for its own handle to close.
constexpr ov_callbacks kReadFromStream{
    .read_func = [](void* out, size_t size, size_t count,
                    void* in) { return SDL_RWread(StreamOf(in), out, size, count); },
    .seek_func = [](void* in, ogg_int64_t to, int whence) { return SDL_RWseek(StreamOf(in), to, whence) < 0 ? -1 : 0; },
    .tell_func = [](void* in) -> long { return SDL_RWtell(StreamOf(in)); },
};

}  // namespace

bool IsOggVorbis(std::string_view file) {
  // An Ogg page header takes 27 bytes and one more for each segment. The first page holds a single
  // short packet, hence one segment, and the packet starts at 28.
  constexpr size_t kFirstPacketOffset = 28;
  return file.starts_with("OggS") && file.size() > kFirstPacketOffset &&
         file.substr(kFirstPacketOffset).starts_with("\x01vorbis");
}

std::optional<Samples> DecodeVorbis(std::string_view file, double longestSeconds) {
  const OwnedHandle<SDL_RWops, SDL_RWclose> input(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
  OggVorbis_File state;
  if (!input || ov_open_callbacks(input.get(), &state, nullptr, 0, kReadFromStream) != 0) return std::nullopt;
  // Made only once opening has succeeded, since a failed open leaves nothing to clear. Being
  // declared after `input`, it is cleared before the stream closes.
  const OwnedHandle<OggVorbis_File, ov_clear> vorbis(&state);
  // Checked before any decoding, so an overlong file costs neither the time nor the memory.
  if (ov_time_total(vorbis.get(), -1) > longestSeconds) return std::nullopt;

  const vorbis_info& format = *ov_info(vorbis.get(), -1);
  const OwnedHandle<SDL_AudioStream, SDL_FreeAudioStream> converter(
      SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(format.channels), static_cast<int>(format.rate), AUDIO_F32SYS,
                         kMixChannels, kMixRate));
  if (!converter) return std::nullopt;
  constexpr int kLittleEndian = 0, kSigned = 1;
  std::array<char, 16384> block;
  // The count is in bytes: 0 marks the end and stops the loop, and a negative one reports damaged
  // data.
  while (const long count =
             ov_read(vorbis.get(), block.data(), block.size(), kLittleEndian, sizeof(int16_t), kSigned, nullptr)) {
    if (count < 0) return std::nullopt;
    SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(count));
  }
  // The converter may hold back its last samples until it is flushed, and the sound would lose its
  // tail.
  SDL_AudioStreamFlush(converter.get());
  const int byteCount = SDL_AudioStreamAvailable(converter.get());
  Samples samples(byteCount / sizeof(float));
  if (byteCount > 0) SDL_AudioStreamGet(converter.get(), samples.data(), byteCount);
  return samples;
}

}  // namespace ilyra
