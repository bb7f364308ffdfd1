/*
 * Turns a media file's sound track into one buffer of interleaved 16-bit samples. DecodeSoundTrack
 * checks the wanted format, then a TrackDecoder opens the file, and its Decode feeds packets to
 * the codec, Drain takes out the finished frames and Convert appends them, resampled, to one
 * growing buffer. The resampler is built from the first decoded frame, not from the file header,
 * and its input format stays fixed after that. A packet the codec rejects ends the track early,
 * and what was decoded before it is kept.
 */
#include "platform/linux/ffmpeg_sound_decoder.h"

#include "base/errors.h"
#include "platform/ffmpeg_handles.h"

#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

namespace vis {

namespace {

struct ResamplerFreer {
  void operator()(SwrContext *s) const { swr_free(&s); }
};

// Caps on what a damaged header may make us do.
constexpr int kMaxInputChannels = 64;
constexpr int kMaxInputRate = 1'000'000;

// Good for one Decode call: that call reads the file to its end and moves the buffer out.
class TrackDecoder {
public:
  TrackDecoder(const std::string &path, int rate, int channels, size_t maxBytes)
      : rate_(rate), channels_(channels), maxBytes_(maxBytes) {
    AVFormatContext *raw = nullptr;
    // On failure FFmpeg frees the context itself, so format_ takes ownership only after success.
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0)
      throw TReadError("Cannot open the sound file " + path);
    format_.reset(raw);
    if (avformat_find_stream_info(format_.get(), nullptr) < 0)
      throw TReadError("Cannot read the streams of " + path);
    const AVCodec *codec = nullptr;
    stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream_ < 0 || !codec)
      throw TReadError("No sound track in " + path);
    codec_ = StartDecoder(codec, format_->streams[stream_]->codecpar);
    if (!codec_)
      throw TReadError("Cannot decode the sound track of " + path);
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    if (!packet_ || !frame_)
      throw TReadError("Out of memory for a sound track");
  }

  std::vector<uint8_t> Decode() {
    while (!ended_ && av_read_frame(format_.get(), packet_.get()) >= 0) {
      // Read before av_packet_unref, which resets the packet's fields, stream_index among them.
      const bool ours = packet_->stream_index == stream_;
      if (ours && avcodec_send_packet(codec_.get(), packet_.get()) < 0) {
        av_packet_unref(packet_.get());
        break; // a damaged packet ends the track; what came before plays
      }
      av_packet_unref(packet_.get());
      if (ours)
        Drain();
    }
    // A null packet tells the codec that the input is over, so it hands out the frames it still
    // holds back. This also runs after a damaged packet, but not after a change of format.
    if (!ended_) {
      avcodec_send_packet(codec_.get(), nullptr);
      Drain();
    }
    // The resampler may hold samples back; a call without input gets them out. If no frame was
    // decoded there is no resampler, and the empty buffer throws below.
    if (resampler_)
      Convert(nullptr, 0);
    if (out_.empty())
      throw TReadError("The sound track holds no samples");
    return std::move(out_);
  }

private:
  void Drain() {
    while (avcodec_receive_frame(codec_.get(), frame_.get()) >= 0) {
      if (!resampler_)
        MakeResampler(*frame_);
      else if (!SameFormat(*frame_)) {
        av_frame_unref(frame_.get());
        ended_ = true; // the track ends where its format changes
        return;
      }
      Convert(const_cast<const uint8_t **>(frame_->extended_data), frame_->nb_samples);
      av_frame_unref(frame_.get());
    }
  }

  // The resampler reads every frame in the format of the first one.
  bool SameFormat(const AVFrame &frame) const {
    return frame.format == inFormat_ && frame.sample_rate == inRate_ &&
           frame.ch_layout.nb_channels == inChannels_;
  }

  void MakeResampler(const AVFrame &frame) {
    if (frame.sample_rate <= 0 || frame.sample_rate > kMaxInputRate ||
        frame.ch_layout.nb_channels <= 0 || frame.ch_layout.nb_channels > kMaxInputChannels)
      throw TReadError("The sound track states an impossible format");
    AVChannelLayout in{}, out{};
    // Such a frame knows only how many channels it has, so the usual layout for that count is
    // taken, for instance stereo for 2.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&in, frame.ch_layout.nb_channels);
    else if (av_channel_layout_copy(&in, &frame.ch_layout) < 0)
      throw TReadError("Out of memory for a sound track");
    av_channel_layout_default(&out, channels_);
    inFormat_ = frame.format;
    inRate_ = frame.sample_rate;
    inChannels_ = frame.ch_layout.nb_channels;
    SwrContext *swr = nullptr;
    const int made = swr_alloc_set_opts2(&swr, &out, AV_SAMPLE_FMT_S16, rate_, &in,
                                         static_cast<AVSampleFormat>(frame.format),
                                         frame.sample_rate, 0, nullptr);
    // The resampler has its own copies, so both are released before the check that may throw.
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    resampler_.reset(swr);
    if (made < 0 || swr_init(resampler_.get()) < 0)
      throw TReadError("Cannot convert the sound track");
  }

  void Convert(const uint8_t **in, int samples) {
    const int room = swr_get_out_samples(resampler_.get(), samples);
    if (room <= 0)
      return;
    const size_t frameBytes = size_t{2} * static_cast<size_t>(channels_);
    const size_t at = out_.size();
    const size_t want = static_cast<size_t>(room) * frameBytes;
    // Compared by subtraction, so that no sum can overflow. With maxBytes_ 1000, 900 bytes held
    // and stereo output (4 bytes a frame), room for 30 frames wants 120 bytes against 100 left and
    // throws.
    if (want > maxBytes_ - std::min(maxBytes_, at))
      throw TReadError("The sound track is too long");
    out_.resize(at + want);
    uint8_t *dest = out_.data() + at;
    const int got = swr_convert(resampler_.get(), &dest, room, in, samples);
    // room is an upper bound, so the unused tail is cut off; a failed conversion adds nothing.
    out_.resize(at + (got > 0 ? static_cast<size_t>(got) * frameBytes : 0));
  }

  int rate_, channels_;
  size_t maxBytes_;
  TAvInputPtr format_;
  TAvCodecPtr codec_;
  TAvPacketPtr packet_;
  TAvFramePtr frame_;
  std::unique_ptr<SwrContext, ResamplerFreer> resampler_;
  int stream_ = -1;
  // The first frame's format, which SameFormat holds later frames against.
  int inFormat_ = -1, inRate_ = 0, inChannels_ = 0;
  bool ended_ = false;
  std::vector<uint8_t> out_;
};

} // namespace

std::vector<uint8_t> DecodeSoundTrack(const std::string &path, int rate, int channels,
                                      size_t maxBytes) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); }); // damaged files say nothing
  if (rate <= 0 || channels <= 0 || channels > 8)
    throw TReadError("Unsupported output format for a sound track");
  TrackDecoder decoder(path, rate, channels, maxBytes);
  return decoder.Decode();
}

} // namespace vis
