/*
 * Encodes pictures of one size, with an optional stereo sound track, into a video file through
 * FFmpeg. TVideoEncoder checks arguments and state, and TState does the work: Open chooses muxer
 * and encoders by extension and writes the header, Encode and Drain carry the pictures, AddSound
 * and EncodeSound the samples. Both streams share one Packet and one muxer. Close flushes the
 * encoders, writes the trailer and only then commits the output, so the file does not take its
 * final name before it is complete.
 */
#include "platform/headless/video_encoder.h"

#include "base/file_access.h"

#include "platform/ffmpeg_handles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vis {
namespace {

// Larger pictures than this are a mistake, not a video.
constexpr int kMaxSide = 16384;

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  if (av_strerror(code, text, sizeof text) < 0)
    std::snprintf(text, sizeof text, "error %d", code);
  return text;
}

[[noreturn]] void Fail(const std::string &what, const std::string &path, int code) {
  throw EVideoError(what + " '" + path + "': " + ErrorText(code));
}

// FFmpeg reports failure as a negative number; zero and positive results pass.
void Check(int code, const char *what, const std::string &path) {
  if (code < 0)
    Fail(what, path, code);
}

std::string LowerExtension(const std::string &path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a directory: "v1.2/clip" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return {};
  std::string ext = path.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

struct TFormatChoice {
  const char *Muxer;
  std::vector<const char *> Encoders;      // by preference
  std::vector<const char *> SoundEncoders; // by preference
};

TFormatChoice ChooseFormat(const std::string &path) {
  const std::string ext = LowerExtension(path);
  if (ext == ".mp4")
    return {"mp4", {"libx264", "mpeg4"}, {"aac"}};
  if (ext == ".webm")
    return {"webm", {"libvpx-vp9", "libvpx"}, {"libopus", "libvorbis"}};
  if (ext == ".mkv")
    return {"matroska", {"libx264", "libvpx-vp9", "mpeg4"}, {"aac", "libopus"}};
  if (ext == ".avi")
    return {"avi", {"mpeg4"}, {"libmp3lame", "ac3", "mp2"}};
  throw EVideoError("unsupported video file type '" + path + "' (use .mp4, .webm, .mkv or .avi)");
}

// Quality settings per encoder: visually lossless enough for flat, sharp-edged scenes.
void SetEncoderOptions(const std::string &encoder, AVCodecContext &ctx, AVDictionary **opts) {
  if (encoder == "libx264") {
    av_dict_set(opts, "preset", "fast", 0);
    av_dict_set(opts, "tune", "animation", 0);
    av_dict_set(opts, "crf", "18", 0);
  } else if (encoder == "libvpx-vp9") {
    ctx.bit_rate = 0; // constant quality
    av_dict_set(opts, "crf", "30", 0);
    av_dict_set(opts, "deadline", "good", 0);
    av_dict_set(opts, "cpu-used", "4", 0);
    av_dict_set(opts, "row-mt", "1", 0);
  } else if (encoder == "libvpx") {
    ctx.bit_rate = 4'000'000; // VP8 takes crf only together with a bit rate cap
    av_dict_set(opts, "crf", "10", 0);
    av_dict_set(opts, "deadline", "good", 0);
    av_dict_set(opts, "cpu-used", "4", 0);
  } else { // mpeg4
    // The flag makes the encoder hold a fixed quantiser, here 3, which global_quality expects in
    // lambda units.
    ctx.flags |= AV_CODEC_FLAG_QSCALE;
    ctx.global_quality = FF_QP2LAMBDA * 3;
  }
}

struct TResamplerFreer {
  void operator()(SwrContext *s) const { swr_free(&s); }
};

struct TFormatDeleter {
  void operator()(AVFormatContext *oc) const {
    // avio_closep clears the pointer, so a handle that Close or a failed Open has already closed
    // is not closed twice.
    if (oc->pb && !(oc->oformat->flags & AVFMT_NOFILE))
      avio_closep(&oc->pb);
    avformat_free_context(oc);
  }
};
} // namespace

struct TVideoEncoder::TState {
  std::string Path;
  bool Replace = true;
  // Declared before Format, and so destroyed after it: the muxer's file handle is closed before
  // the temporary file is dealt with.
  std::unique_ptr<TOutputFile> Output;   // the muxer writes its temporary file by name
  int SourceWidth = 0, SourceHeight = 0; // the pictures' size
  int Width = 0, Height = 0;             // the stored, even size
  std::string Encoder;
  std::unique_ptr<AVFormatContext, TFormatDeleter> Format;
  TAvCodecPtr Codec;
  TAvFramePtr Frame;
  TAvPacketPtr Packet;
  TSwsPtr Scaler;
  // Owned by Format, like SoundStream; neither is freed separately.
  AVStream *Stream = nullptr;
  std::vector<uint32_t> Padded; // staging picture for odd sizes
  int64_t Frames = 0;
  bool Finished = false;

  // The sound track, when asked for: stereo at TVideoEncoder::kSoundRate.
  TAvCodecPtr Sound;
  AVStream *SoundStream = nullptr;
  TAvFramePtr SoundFrame;
  std::unique_ptr<SwrContext, TResamplerFreer> Resampler;
  std::vector<int16_t> Pending; // samples not yet in a frame
  int SoundFrameSize = 0;
  int64_t SoundSamples = 0; // the next frame's time, in samples

  void Write(AVCodecContext &codec, AVStream &stream, const char *what) {
    for (;;) {
      // EAGAIN means that the encoder wants more input, AVERROR_EOF that it has been flushed; both
      // end the loop normally.
      const int r = avcodec_receive_packet(&codec, Packet.get());
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
        return;
      Check(r, what, Path);
      // Packet times count in the encoder's time base, but the muxer may have chosen another one
      // for the stream when it wrote the header.
      av_packet_rescale_ts(Packet.get(), codec.time_base, stream.time_base);
      Packet->stream_index = stream.index;
      Check(av_interleaved_write_frame(Format.get(), Packet.get()), what, Path);
    }
  }

  void OpenSound(const TFormatChoice &choice) {
    const AVCodec *codec = nullptr;
    for (const char *name : choice.SoundEncoders)
      if ((codec = avcodec_find_encoder_by_name(name)))
        break;
    if (!codec)
      throw EVideoError("no sound encoder for '" + Path + "' in this FFmpeg build");
    SoundStream = avformat_new_stream(Format.get(), nullptr);
    Sound.reset(avcodec_alloc_context3(codec));
    if (!SoundStream || !Sound)
      Fail("cannot set up sound", Path, AVERROR(ENOMEM));
    AVCodecContext &c = *Sound;
    c.sample_rate = TVideoEncoder::kSoundRate;
    av_channel_layout_default(&c.ch_layout, 2);
    // The encoder's first listed sample format is used, whatever it is; the resampler below
    // converts the 16-bit input to it.
    c.sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    c.bit_rate = 160'000;
    c.time_base = {1, TVideoEncoder::kSoundRate};
    c.thread_count = 1; // the same bytes on every run
    // Formats with this flag keep the codec headers in the file header and not in the packets. The
    // encoder must know before it is opened.
    if (Format->oformat->flags & AVFMT_GLOBALHEADER)
      c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(&c, codec, nullptr),
          ("cannot start the " + std::string(codec->name) + " encoder for").c_str(), Path);
    Check(avcodec_parameters_from_context(SoundStream->codecpar, &c), "cannot set up sound", Path);
    SoundStream->time_base = c.time_base;
    // A frame size of 0 means that the encoder takes frames of any length; 1024 then serves as the
    // block size.
    SoundFrameSize = c.frame_size > 0 ? c.frame_size : 1024;

    SwrContext *resampler = nullptr;
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, 2);
    Check(swr_alloc_set_opts2(&resampler, &c.ch_layout, c.sample_fmt, c.sample_rate, &stereo,
                              AV_SAMPLE_FMT_S16, TVideoEncoder::kSoundRate, 0, nullptr),
          "cannot set up sound", Path);
    // Handed over before swr_init, so that a failure there still frees it.
    Resampler.reset(resampler);
    Check(swr_init(resampler), "cannot set up sound", Path);
    SoundFrame.reset(av_frame_alloc());
    if (!SoundFrame)
      Fail("cannot set up sound", Path, AVERROR(ENOMEM));
  }

  // Encodes `frames` sample frames from the front of Pending.
  void EncodeSound(int frames) {
    AVFrame &f = *SoundFrame;
    // The encoder may still hold the previous buffer, so each frame gets a new one. The unref also
    // resets the fields, which is why they are all set again.
    av_frame_unref(&f);
    f.nb_samples = frames;
    f.format = Sound->sample_fmt;
    f.sample_rate = Sound->sample_rate;
    Check(av_channel_layout_copy(&f.ch_layout, &Sound->ch_layout), "cannot encode sound", Path);
    Check(av_frame_get_buffer(&f, 0), "cannot encode sound", Path);
    const uint8_t *in[1] = {reinterpret_cast<const uint8_t *>(Pending.data())};
    // Input and output have the same rate, so `frames` sample frames go in and as many come out,
    // with none held back.
    Check(swr_convert(Resampler.get(), f.data, frames, in, frames), "cannot encode sound", Path);
    // A sample frame is two values, left and right: 1024 frames remove 2048 values.
    Pending.erase(Pending.begin(), Pending.begin() + static_cast<std::ptrdiff_t>(frames) * 2);
    // The time base is one sample, so with frames of 1024 the times run 0, 1024, 2048.
    f.pts = SoundSamples;
    SoundSamples += frames;
    Check(avcodec_send_frame(Sound.get(), &f), "cannot encode sound", Path);
    Write(*Sound, *SoundStream, "cannot write sound");
  }

  void AddSound(std::span<const int16_t> samples) {
    // Samples may come in pieces of any length. What does not fill a frame waits in Pending for
    // the next call or for Close, since encoders with a fixed frame size accept a shorter frame
    // only at the end.
    Pending.insert(Pending.end(), samples.begin(), samples.end());
    while (Pending.size() >= static_cast<size_t>(SoundFrameSize) * 2)
      EncodeSound(SoundFrameSize);
  }

  // Hands every packet the encoder has ready to the muxer.
  void Drain() {
    for (;;) {
      const int r = avcodec_receive_packet(Codec.get(), Packet.get());
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
        return;
      Check(r, "cannot encode video", Path);
      av_packet_rescale_ts(Packet.get(), Codec->time_base, Stream->time_base);
      Packet->stream_index = Stream->index;
      Check(av_interleaved_write_frame(Format.get(), Packet.get()), "cannot write video", Path);
    }
  }

  void Open(int fpsNumerator, int fpsDenominator, bool sound) {
    const TFormatChoice choice = ChooseFormat(Path);
    AVFormatContext *oc = nullptr;
    try {
      // Failures to create the file are rethrown as EVideoError, the type that the other failures
      // here have.
      Output = std::make_unique<TOutputFile>(Path, Replace);
    } catch (const std::exception &e) {
      throw EVideoError(std::string("cannot create video: ") + e.what());
    }
    // "file:" in front: a name like "pipe:1.mp4" stays a file name. The muxer opens its
    // url again for a second pass (mp4 fast start).
    const std::string url = "file:" + Output->ReopenName();
    Check(avformat_alloc_output_context2(&oc, nullptr, choice.Muxer, url.c_str()),
          "cannot set up video", Path);
    // From here on Format frees the context when a later step throws.
    Format.reset(oc);

    const AVCodec *codec = nullptr;
    for (const char *name : choice.Encoders)
      if ((codec = avcodec_find_encoder_by_name(name)))
        break;
    if (!codec)
      throw EVideoError("no video encoder for '" + Path + "' in this FFmpeg build");
    Encoder = codec->name;

    Stream = avformat_new_stream(oc, nullptr);
    Codec.reset(avcodec_alloc_context3(codec));
    if (!Stream || !Codec)
      Fail("cannot set up video", Path, AVERROR(ENOMEM));

    // Terms of at most 16 bits, as the mpeg4 encoder needs; exact up to 65535 ms.
    AVRational rate{};
    // Also brings the rate to lowest terms: 1000/40 becomes 25/1.
    av_reduce(&rate.num, &rate.den, fpsNumerator, fpsDenominator, 65535);
    AVCodecContext &c = *Codec;
    c.width = Width;
    c.height = Height;
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.framerate = rate;
    // One unit of time is one frame, 1/25 s at 25/1, so Encode can use the plain frame number as
    // the time.
    c.time_base = av_inv_q(rate);
    c.sample_aspect_ratio = {1, 1};
    // These four only label the stream. They must agree with the conversion that the scaler is set
    // to below, or players show wrong colours.
    c.color_range = AVCOL_RANGE_MPEG;
    c.colorspace = AVCOL_SPC_BT709;
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_BT709;
    c.thread_count = 0; // as many as there are cores
    if (oc->oformat->flags & AVFMT_GLOBALHEADER)
      c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary *opts = nullptr;
    SetEncoderOptions(Encoder, c, &opts);
    // The call leaves the options that it did not use in opts, so the dictionary is freed before
    // the result is checked; a throw would otherwise leak it.
    const int opened = avcodec_open2(&c, codec, &opts);
    av_dict_free(&opts);
    Check(opened, ("cannot start the " + Encoder + " encoder for").c_str(), Path);
    Check(avcodec_parameters_from_context(Stream->codecpar, &c), "cannot set up video", Path);
    Stream->time_base = c.time_base;
    Stream->avg_frame_rate = rate;

    Frame.reset(av_frame_alloc());
    Packet.reset(av_packet_alloc());
    if (!Frame || !Packet)
      Fail("cannot set up video", Path, AVERROR(ENOMEM));
    // Format and size must be set before av_frame_get_buffer, which works out the planes from
    // them.
    Frame->format = c.pix_fmt;
    Frame->width = Width;
    Frame->height = Height;
    Check(av_frame_get_buffer(Frame.get(), 0), "cannot set up video", Path);

    // 0x00RRGGBB words in native byte order.
    Scaler.reset(sws_getContext(Width, Height, AV_PIX_FMT_0RGB32, Width, Height, AV_PIX_FMT_YUV420P,
                                SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    if (!Scaler)
      throw EVideoError("cannot set up the colour conversion for '" + Path + "'");
    // Full-range RGB in (1), limited-range BT.709 out (0), as labelled on the encoder. The last
    // three values are neutral: brightness 0, contrast and saturation 1.0 in 16.16 fixed point.
    sws_setColorspaceDetails(Scaler.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    if (Width != SourceWidth || Height != SourceHeight)
      Padded.resize(static_cast<size_t>(Width) * Height);

    // The sound stream has to exist before the header is written, because the header describes all
    // streams.
    if (sound)
      OpenSound(choice);

    Check(avio_open(&oc->pb, url.c_str(), AVIO_FLAG_WRITE), "cannot create", Path);
    try {
      AVDictionary *muxOpts = nullptr;
      if (std::strcmp(choice.Muxer, "mp4") == 0)
        av_dict_set(&muxOpts, "movflags", "+faststart", 0); // playable while downloading
      const int written = avformat_write_header(oc, &muxOpts);
      av_dict_free(&muxOpts);
      Check(written, "cannot write video header to", Path);
    } catch (...) {
      avio_closep(&oc->pb);
      throw;
    }
  }

  void Encode(const TBitmap &picture) {
    // Without padding the scaler reads the picture directly, so its rows must follow one another
    // from row 0 on without gaps, four bytes a pixel.
    const uint8_t *src = reinterpret_cast<const uint8_t *>(picture.Scanline(0));
    int srcStride = SourceWidth * 4;
    if (!Padded.empty()) {
      // Repeat the last column and row into the padding.
      for (int y = 0; y < Height; ++y) {
        // A 3x3 picture is stored as 4x4: row 3 repeats row 2, and column 3 repeats column 2.
        const uint32_t *row = picture.Scanline(std::min(y, SourceHeight - 1));
        uint32_t *out = Padded.data() + static_cast<size_t>(y) * Width;
        std::copy(row, row + SourceWidth, out);
        std::fill(out + SourceWidth, out + Width, row[SourceWidth - 1]);
      }
      src = reinterpret_cast<const uint8_t *>(Padded.data());
      srcStride = Width * 4;
    }
    // The encoder may still refer to the previous picture's buffer; in that case the frame gets a
    // new one, and pixels waiting to be encoded are not overwritten.
    Check(av_frame_make_writable(Frame.get()), "cannot encode video", Path);
    const uint8_t *planes[4] = {src, nullptr, nullptr, nullptr};
    const int strides[4] = {srcStride, 0, 0, 0};
    sws_scale(Scaler.get(), planes, strides, 0, Height, Frame->data, Frame->linesize);
    Frame->pts = Frames;
    Check(avcodec_send_frame(Codec.get(), Frame.get()), "cannot encode video", Path);
    ++Frames;
    Drain();
  }

  void Close() {
    // A null frame marks the end of input. The encoder then gives out the pictures that it was
    // holding back, and Drain runs until AVERROR_EOF.
    Check(avcodec_send_frame(Codec.get(), nullptr), "cannot finish video", Path);
    Drain();
    if (Sound) {
      if (!Pending.empty()) // a last, shorter frame
        EncodeSound(static_cast<int>(Pending.size() / 2));
      Check(avcodec_send_frame(Sound.get(), nullptr), "cannot finish sound", Path);
      Write(*Sound, *SoundStream, "cannot write sound");
    }
    // Both encoders must be empty by now, since no packet can follow the trailer. The handle is
    // closed before the commit, so buffered data is in the file and write errors show up while the
    // output can still be given up.
    Check(av_write_trailer(Format.get()), "cannot finish video", Path);
    Check(avio_closep(&Format->pb), "cannot finish video", Path);
    try {
      Output->Commit();
    } catch (const std::exception &e) {
      throw EVideoError(std::string("cannot finish video: ") + e.what());
    }
  }
};

TVideoEncoder::TVideoEncoder(const std::string &path, int width, int height, int fpsNumerator,
                             int fpsDenominator, bool sound, bool replace)
    : state_(std::make_unique<TState>()) {
  // When this body throws, the destructor does not run, so Finish is not called on a half-open
  // encoder; state_ frees whatever Open had set up.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    throw EVideoError("video size " + std::to_string(width) + "x" + std::to_string(height) +
                      " is out of range (1 to " + std::to_string(kMaxSide) + ")");
  if (fpsNumerator <= 0 || fpsDenominator <= 0)
    throw EVideoError("video frame rate " + std::to_string(fpsNumerator) + "/" +
                      std::to_string(fpsDenominator) + " is not positive");
  // FFmpeg's default chatter (encoder statistics) would mix with the tool's own output.
  if (av_log_get_level() == AV_LOG_INFO)
    av_log_set_level(AV_LOG_ERROR);
  TState &s = *state_;
  s.Path = path;
  s.Replace = replace;
  s.SourceWidth = width;
  s.SourceHeight = height;
  // Rounds odd sides up, 801 to 802, while 600 stays: 4:2:0 video stores one colour sample for
  // each 2x2 block.
  s.Width = width + (width & 1);
  s.Height = height + (height & 1);
  s.Open(fpsNumerator, fpsDenominator, sound);
}

TVideoEncoder::~TVideoEncoder() {
  try {
    Finish();
  } catch (...) {
    // A destructor must not throw; whoever cares calls Finish(). A failed finish leaves
    // the output's temporary file to its own destructor, which removes it.
  }
}

void TVideoEncoder::AddFrame(const TBitmap &picture) {
  TState &s = *state_;
  if (s.Finished)
    throw EVideoError("video '" + s.Path + "' is already finished");
  // Encode reads by the source size, so a picture of another size would be read out of bounds or
  // with shifted rows.
  if (picture.Width() != s.SourceWidth || picture.Height() != s.SourceHeight)
    throw EVideoError("frame of " + std::to_string(picture.Width()) + "x" +
                      std::to_string(picture.Height()) + " for video '" + s.Path + "' of " +
                      std::to_string(s.SourceWidth) + "x" + std::to_string(s.SourceHeight));
  s.Encode(picture);
}

void TVideoEncoder::AddSound(std::span<const int16_t> samples) {
  TState &s = *state_;
  if (s.Finished)
    throw EVideoError("video '" + s.Path + "' is already finished");
  if (!s.Sound)
    throw EVideoError("video '" + s.Path + "' has no sound track");
  s.AddSound(samples);
}

bool TVideoEncoder::HasSound() const {
  return state_->Sound != nullptr;
}

void TVideoEncoder::Finish() {
  TState &s = *state_;
  if (s.Finished)
    return;
  // Set before Close, so the destructor's own call returns at once even after Close has thrown.
  s.Finished = true; // a failed finish is not tried again
  s.Close();
}

// The stored width, which is one more than the pictures' when that is odd; Height works alike.
int TVideoEncoder::Width() const {
  return state_->Width;
}
int TVideoEncoder::Height() const {
  return state_->Height;
}
std::string TVideoEncoder::CodecName() const {
  return state_->Encoder;
}
// Counts the pictures handed to the encoder, which may not have written all of them before Finish.
int64_t TVideoEncoder::FrameCount() const {
  return state_->Frames;
}

} // namespace vis
