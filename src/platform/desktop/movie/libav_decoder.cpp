extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/common/owned_handle.h"
#include "platform/desktop/movie/movie_decoder.h"

namespace ilyra {
namespace {

// These libraries free an object through the address of its pointer.
template <class T, void (*Free)(T**)>
void FreeByAddress(T* object) {
  Free(&object);
}
template <class T, void (*Free)(T**)>
using AvHandle = OwnedHandle<T, FreeByAddress<T, Free>>;

// Freeing the context leaves its buffer behind, so that goes first. It is reached through the
// context because the library may have swapped the buffer for another.
void FreeInput(AVIOContext* input) {
  av_freep(&input->buffer);
  avio_context_free(&input);
}

// Lets the demuxer read a file that is in memory.
class MemoryInput {
 public:
  // The callbacks get `this`, so the object must stay where it was built. The buffer comes from
  // `av_malloc`, as the library may reallocate it.
  explicit MemoryInput(std::string_view file)
      : file(file),
        context(avio_alloc_context(static_cast<unsigned char*>(av_malloc(kBufferSize)), kBufferSize, 0, this, Read,
                                   nullptr, Seek)) {}
  AVIOContext* get() const { return context.get(); }

 private:
  static constexpr int kBufferSize = 1 << 15;

  // `copy` gives no more than is left: with 100 bytes to go and 32768 wanted, it returns 100, and
  // the next call reports the end. It throws if `position` is past the end, which `Seek` prevents.
  static int Read(void* self, uint8_t* out, int wanted) {
    auto& input = *static_cast<MemoryInput*>(self);
    const size_t count = input.file.copy(reinterpret_cast<char*>(out), wanted, input.position);
    input.position += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
  }

  static int64_t Seek(void* self, int64_t offset, int whence) {
    auto& input = *static_cast<MemoryInput*>(self);
    const int64_t size = std::ssize(input.file);
    // A question about the size, which must not move the position.
    if (whence == AVSEEK_SIZE) return size;
    if (whence != SEEK_SET || offset < 0 || offset > size) return -1;
    input.position = offset;
    return offset;
  }

  std::string_view file;
  size_t position = 0;
  OwnedHandle<AVIOContext, FreeInput> context;
};

// `stream` belongs to the container, so a track is of use only while that is open.
struct Track {
  const AVStream* stream = nullptr;
  // Null when the file has no such track that can be decoded.
  AvHandle<AVCodecContext, avcodec_free_context> codec;

  bool Owns(const AVPacket& packet) const { return codec && packet.stream_index == stream->index; }
};

Track OpenTrack(AVFormatContext* container, AVMediaType type) {
  const AVCodec* codec = nullptr;
  // Passing `&codec` limits the choice to streams that have a decoder; the two -1s ask for no
  // particular stream and no related one.
  const int index = av_find_best_stream(container, type, -1, -1, &codec, 0);
  if (index < 0) return {};
  Track track{container->streams[index]};
  track.codec.reset(avcodec_alloc_context3(codec));
  const bool isOpen = avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar) >= 0 &&
                      avcodec_open2(track.codec.get(), codec, nullptr) == 0;
  return isOpen ? std::move(track) : Track{};
}

// Pictures are pulled: `ReadFrame` asks the video decoder first and feeds it a packet only when it
// has nothing to give. Sound packets met on the way are decoded at once and appended to the
// caller's samples.
class LibavDecoder : public MovieDecoder {
 public:
  explicit LibavDecoder(std::string_view file) : input(file) {
    AVFormatContext* opened = avformat_alloc_context();
    // With `pb` set, the library reads through `input` and needs no file name. If opening fails it
    // frees the context itself, so `container` takes it only after success.
    opened->pb = input.get();
    if (avformat_open_input(&opened, nullptr, av_find_input_format("mp4"), nullptr) != 0) return;
    container.reset(opened);
    video = OpenTrack(opened, AVMEDIA_TYPE_VIDEO);
    audio = OpenTrack(opened, AVMEDIA_TYPE_AUDIO);
  }

  bool HasPicture() const { return video.codec != nullptr; }

  bool ReadFrame(MovieFrame& frame, Samples& sound) override {
    while (true) {
      const int status = avcodec_receive_frame(video.codec.get(), decoded.get());
      if (status == 0) return ConvertPicture(frame);
      // `EAGAIN` means that the decoder needs more packets, as one packet need not yield one
      // picture. Anything else, the end included, finishes the movie.
      if (status != AVERROR(EAGAIN)) return false;
      ReadPacket(sound);
    }
  }

 private:
  void ReadPacket(Samples& sound) {
    if (av_read_frame(container.get(), packet.get()) < 0) {
      // A null packet tells the decoder that no more will come. It then gives out the pictures it
      // still holds, and after them the end, which stops the loop in `ReadFrame`.
      avcodec_send_packet(video.codec.get(), nullptr);
      return;
    }
    if (video.Owns(*packet)) avcodec_send_packet(video.codec.get(), packet.get());
    // Sound can share `decoded` with the pictures, because packets are read only when no picture
    // is waiting in it.
    if (audio.Owns(*packet) && avcodec_send_packet(audio.codec.get(), packet.get()) == 0) {
      while (avcodec_receive_frame(audio.codec.get(), decoded.get()) == 0) AppendSound(sound);
    }
    av_packet_unref(packet.get());
  }

  bool ConvertPicture(MovieFrame& frame) {
    const PixelSize size{decoded->width, decoded->height};
    // Returns the same scaler while size and format stay the same, and otherwise frees it and
    // makes another. That is why the handle lets go of it first.
    scaler.reset(sws_getCachedContext(scaler.release(), size.x, size.y, static_cast<AVPixelFormat>(decoded->format),
                                      size.x, size.y, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return false;
    if (frame.picture.size != size) {
      frame.picture = Bitmap(size);
      // The converter writes in whole blocks, which may reach past the last row.
      frame.picture.pixels.resize(frame.picture.pixels.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    }
    uint8_t* const planes[AV_NUM_DATA_POINTERS] = {reinterpret_cast<uint8_t*>(frame.picture.pixels.data())};
    const int pitches[AV_NUM_DATA_POINTERS] = {frame.picture.pitch()};
    sws_scale(scaler.get(), decoded->data, decoded->linesize, 0, size.y, planes, pitches);
    // Timestamps count in units of the stream's time base: 45000 at 1/90000 is 0.5 seconds.
    frame.seconds = static_cast<double>(decoded->best_effort_timestamp) * av_q2d(video.stream->time_base);
    return true;
  }

  void AppendSound(Samples& sound) {
    const AvHandle<AVFrame, av_frame_free> mixed(av_frame_alloc());
    av_channel_layout_default(&mixed->ch_layout, kMixChannels);
    mixed->format = AV_SAMPLE_FMT_FLT;
    mixed->sample_rate = kMixRate;
    // The first call sets the resampler up from the two frames, and the library allocates the room
    // in `mixed`.
    if (swr_convert_frame(resampler.get(), mixed.get(), decoded.get()) != 0) return;
    const auto* samples = reinterpret_cast<const float*>(mixed->data[0]);
    // `nb_samples` counts one channel's samples, hence the factor.
    sound.insert(sound.end(), samples, samples + ptrdiff_t{mixed->nb_samples} * kMixChannels);
  }

  // Declared before `container`, so that it is destroyed after it: the container reads through it.
  MemoryInput input;
  AvHandle<AVFormatContext, avformat_close_input> container;
  Track video;
  Track audio;
  AvHandle<AVPacket, av_packet_free> packet{av_packet_alloc()};
  AvHandle<AVFrame, av_frame_free> decoded{av_frame_alloc()};
  AvHandle<SwrContext, swr_free> resampler{swr_alloc()};
  OwnedHandle<SwsContext, sws_freeContext> scaler;
};

}  // namespace

MovieDecoder* IlyraOpenMovie(std::string_view file) {
  av_log_set_level(AV_LOG_QUIET);
  auto decoder = std::make_unique<LibavDecoder>(file);
  // Every failure to open leaves `video` without a codec, so this one check covers them all.
  return decoder->HasPicture() ? decoder.release() : nullptr;
}

}  // namespace ilyra
