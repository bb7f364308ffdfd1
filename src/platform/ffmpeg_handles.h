#pragma once

// Owning handles for FFmpeg's objects, shared by the decoders and the video encoder.

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace vis {

struct TAvInputCloser {
  void operator()(AVFormatContext *f) const { avformat_close_input(&f); }
};
struct TAvCodecFreer {
  void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct TAvPacketFreer {
  void operator()(AVPacket *p) const { av_packet_free(&p); }
};
struct TAvFrameFreer {
  void operator()(AVFrame *f) const { av_frame_free(&f); }
};
struct TSwsFreer {
  void operator()(SwsContext *s) const { sws_freeContext(s); }
};

using TAvInputPtr = std::unique_ptr<AVFormatContext, TAvInputCloser>;
using TAvCodecPtr = std::unique_ptr<AVCodecContext, TAvCodecFreer>;
using TAvPacketPtr = std::unique_ptr<AVPacket, TAvPacketFreer>;
using TAvFramePtr = std::unique_ptr<AVFrame, TAvFrameFreer>;
using TSwsPtr = std::unique_ptr<SwsContext, TSwsFreer>;

// A started decoder for a stream's parameters; `configure` sets its options before it starts.
// Null when the codec does not take the parameters or will not start.
template <class Configure>
TAvCodecPtr StartDecoder(const AVCodec *codec, const AVCodecParameters *par, Configure configure) {
  TAvCodecPtr dec(avcodec_alloc_context3(codec));
  if (!dec || avcodec_parameters_to_context(dec.get(), par) < 0)
    return nullptr;
  configure(*dec);
  if (avcodec_open2(dec.get(), codec, nullptr) < 0)
    return nullptr;
  return dec;
}

inline TAvCodecPtr StartDecoder(const AVCodec *codec, const AVCodecParameters *par) {
  return StartDecoder(codec, par, [](AVCodecContext &) {});
}

} // namespace vis
