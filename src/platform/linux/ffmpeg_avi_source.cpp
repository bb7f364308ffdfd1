#include "platform/linux/ffmpeg_avi_source.h"

#include "base/errors.h"
#include "images/avi_header.h"
#include "images/picture.h"
#include "platform/ffmpeg_handles.h"

#include <cstdio>
#include <limits>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace vis {

namespace {

// Clip pictures larger than this are refused: a damaged header must not make us
// allocate gigabytes.
constexpr int kMaxSide = 8192;
constexpr int64_t kMaxPixels = int64_t{4096} * 4096;
// The stream headers sit at the start of the file.
constexpr size_t kHeaderPrefix = 1 << 20;

constexpr int64_t kUnknown = std::numeric_limits<int64_t>::min();

struct ImageFreer {
  void operator()(uint8_t *p) const { av_free(p); }
};

using FramePtr = TAvFramePtr;

FramePtr NewFrame() {
  FramePtr f(av_frame_alloc());
  if (!f)
    throw TReadError("Out of memory for a clip frame");
  return f;
}

std::vector<uint8_t> ReadPrefix(const std::string &path) {
  std::vector<uint8_t> bytes(kHeaderPrefix);
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f)
    throw TFileError("Cannot open the clip file " + path);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  return bytes;
}

class TFfmpegAviSource : public TAviSource {
public:
  explicit TFfmpegAviSource(std::string path) : path_(std::move(path)) {
    const auto header = ReadAviHeader(ReadPrefix(path_));
    OpenDecoder();
    if (header) {
      info_ = *header;
    } else if (stream_ >= 0) {
      const AVStream *st = fmt_->streams[stream_];
      info_.HasVideo = true;
      info_.Length = static_cast<int32_t>(std::min<int64_t>(st->nb_frames, INT32_MAX));
      info_.Rate = static_cast<uint32_t>(st->time_base.den);
      info_.Scale = static_cast<uint32_t>(st->time_base.num);
      for (unsigned i = 0; i < fmt_->nb_streams; ++i)
        if (fmt_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
          ++info_.AudioStreamCount;
    }
    if (stream_ < 0)
      info_.HasVideo = false;
  }

  const TAviStreamInfo &Info() const override { return info_; }

  void ReadFrame(int32_t index, TBitmap &bitmap) override {
    if (stream_ < 0)
      throw TReadError("The clip has no video stream");
    // Time stamps count frames from 0, the stream's start included, as frame numbers do.
    const int64_t target = index;
    if (!last_ || target < lastIndex_)
      SeekBackTo(target);
    DecodeUpTo(target);
    if (last_ && lastIndex_ > target && !fromStart_) {
      // The seek landed past the frame: the key frames are not what the index says.
      Restart();
      DecodeUpTo(target);
    }
    if (!last_)
      throw TReadError("The clip frame cannot be decoded");
    Convert(*last_, bitmap);
  }

private:
  void OpenDecoder() {
    const AVInputFormat *avi = av_find_input_format("avi");
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext *raw = nullptr;
    // "file:" keeps a colon in the path from naming some other protocol.
    const int rc = avformat_open_input(&raw, ("file:" + path_).c_str(), avi, &options);
    av_dict_free(&options);
    if (rc < 0)
      throw TReadError("The clip is no readable AVI file");
    fmt_.reset(raw);

    stream_ = -1;
    for (unsigned i = 0; i < fmt_->nb_streams; ++i) {
      AVStream *st = fmt_->streams[i];
      if (stream_ < 0 && st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
        stream_ = static_cast<int>(i);
      else
        st->discard = AVDISCARD_ALL;
    }
    if (stream_ < 0)
      return;
    AVStream *st = fmt_->streams[stream_];
    const AVCodecParameters *par = st->codecpar;
    if (par->width <= 0 || par->height <= 0 || par->width > kMaxSide || par->height > kMaxSide ||
        int64_t{par->width} * par->height > kMaxPixels)
      throw TReadError("The clip's picture size is out of range");
    const AVCodec *codec = avcodec_find_decoder(par->codec_id);
    if (!codec)
      throw TReadError("The clip's video format is not supported");
    dec_ = StartDecoder(codec, par, [st](AVCodecContext &dec) {
      dec.thread_count = 1;
      dec.max_pixels = kMaxPixels;
      dec.pkt_timebase = st->time_base;
    });
    if (!dec_)
      throw TReadError("The clip's video format is not supported");
    packet_.reset(av_packet_alloc());
    if (!packet_)
      throw TReadError("Out of memory for a clip frame");
    ResetDecodeState(true);
  }

  void ResetDecodeState(bool fromStart) {
    last_.reset();
    pending_.reset();
    lastIndex_ = pendingIndex_ = kUnknown;
    previousIndex_ = fromStart ? -1 : kUnknown;
    demuxEnded_ = false;
    fromStart_ = fromStart;
  }

  // Back to the first frame: reopening is the one way that works for every file.
  void Restart() {
    fmt_.reset();
    dec_.reset();
    OpenDecoder();
  }

  void SeekBackTo(int64_t target) {
    if (target <= info_.Start) {
      Restart();
      return;
    }
    if (av_seek_frame(fmt_.get(), stream_, target, AVSEEK_FLAG_BACKWARD) < 0) {
      Restart();
      return;
    }
    avcodec_flush_buffers(dec_.get());
    ResetDecodeState(false);
  }

  // Frame number of a decoded picture: its time stamp, one unit per frame in AVI files.
  int64_t IndexOf(const AVFrame &frame) {
    const int64_t pts = frame.best_effort_timestamp;
    int64_t index;
    if (pts != AV_NOPTS_VALUE)
      index = pts;
    else if (previousIndex_ != kUnknown)
      index = previousIndex_ + 1;
    else
      index = kUnknown;
    if (index != kUnknown && previousIndex_ != kUnknown && index <= previousIndex_)
      index = previousIndex_ + 1; // time stamps never run backwards here
    previousIndex_ = index;
    return index;
  }

  // The decoder's next picture; false at the end of the stream.
  bool DecodeNext(FramePtr &frame, int64_t &index) {
    if (!frame)
      frame = NewFrame();
    for (;;) {
      const int rc = avcodec_receive_frame(dec_.get(), frame.get());
      if (rc == 0) {
        index = IndexOf(*frame);
        if (index == kUnknown)
          throw TReadError("The clip's frames carry no time stamps");
        return true;
      }
      if (rc == AVERROR_EOF || (rc == AVERROR(EAGAIN) && demuxEnded_))
        return false;
      if (rc != AVERROR(EAGAIN))
        throw TReadError("The clip's video cannot be decoded");
      if (av_read_frame(fmt_.get(), packet_.get()) < 0) {
        demuxEnded_ = true;
        avcodec_send_packet(dec_.get(), nullptr);
        continue;
      }
      // An empty chunk repeats the previous picture; to the decoder it would mean the end.
      if (packet_->stream_index == stream_ && packet_->size > 0)
        avcodec_send_packet(dec_.get(), packet_.get()); // a damaged packet is skipped
      av_packet_unref(packet_.get());
    }
  }

  // Decodes until `last_` is the picture shown at frame `target`: the last one whose
  // number is not above it. A picture already decoded past it waits in `pending_`.
  void DecodeUpTo(int64_t target) {
    for (;;) {
      if (!pending_ || pendingIndex_ == kUnknown) {
        if (!DecodeNext(pending_, pendingIndex_)) {
          pendingIndex_ = kUnknown;
          return;
        }
      }
      if (pendingIndex_ > target) {
        if (!last_) { // nothing at or before the target: the first picture stands for it
          std::swap(last_, pending_);
          lastIndex_ = pendingIndex_;
          pendingIndex_ = kUnknown;
        }
        return;
      }
      std::swap(last_, pending_);
      lastIndex_ = pendingIndex_;
      pendingIndex_ = kUnknown;
      if (pending_)
        av_frame_unref(pending_.get());
    }
  }

  void Convert(const AVFrame &frame, TBitmap &bitmap) {
    const int w = frame.width, h = frame.height;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || int64_t{w} * h > kMaxPixels)
      throw TReadError("The clip's picture size is out of range");
    const auto format = static_cast<AVPixelFormat>(frame.format);
    if (!sws_isSupportedInput(format))
      throw TReadError("The clip's pixel format is not supported");
    scaler_.reset(sws_getCachedContext(scaler_.release(), w, h, format, w, h, AV_PIX_FMT_0RGB32,
                                       SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler_)
      throw TReadError("The clip's pixel format is not supported");
    uint8_t *dst[4] = {};
    int dstStride[4] = {};
    if (av_image_alloc(dst, dstStride, w, h, AV_PIX_FMT_0RGB32, 32) < 0)
      throw TReadError("Out of memory for a clip frame");
    const std::unique_ptr<uint8_t, ImageFreer> image(dst[0]);
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, h, dst, dstStride);
    bitmap.SetSize(w, h);
    for (int y = 0; y < h; ++y) {
      const auto *src =
          reinterpret_cast<const uint32_t *>(dst[0] + static_cast<size_t>(y) * dstStride[0]);
      uint32_t *row = bitmap.Scanline(y);
      for (int x = 0; x < w; ++x)
        row[x] = src[x] & 0x00FFFFFFu;
    }
    bitmap.SetModified(true);
  }

  std::string path_;
  TAviStreamInfo info_;
  TAvInputPtr fmt_;
  TAvCodecPtr dec_;
  TAvPacketPtr packet_;
  TSwsPtr scaler_;
  int stream_ = -1;
  FramePtr last_, pending_;
  int64_t lastIndex_ = kUnknown, pendingIndex_ = kUnknown, previousIndex_ = kUnknown;
  bool demuxEnded_ = false;
  bool fromStart_ = true;
};

} // namespace

std::unique_ptr<TAviSource> OpenFfmpegAviSource(const std::string &path) {
  return std::make_unique<TFfmpegAviSource>(path);
}

void RegisterFfmpegAviSource() {
  av_log_set_level(AV_LOG_FATAL);
  RegisterAviSourceFactory(&OpenFfmpegAviSource);
}

} // namespace vis
