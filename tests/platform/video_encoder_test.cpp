/*
 * Encodes short videos and decodes them again with FFmpeg to see what really reached the file.
 * DrawFrame paints a moving square, Encode feeds the frames to TVideoEncoder, and Probe reads the
 * file back into codec, size, frame count, last time stamp and the first and last pictures. The
 * format cases compare these with what went in; the other tests cover refused arguments, odd
 * names, misuse and the closing of the file. A file can be probed only after Finish or the
 * destructor has completed it.
 */
#include "platform/headless/video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace vis {
namespace {

namespace fs = std::filesystem;

// Pixels are 0x00RRGGBB words, both in the bitmaps and in the decoded frames.
constexpr uint32_t kBackground = 0x000040; // dark blue
constexpr uint32_t kSquare = 0xFF2020;     // red
constexpr int kSquareSide = 16;

std::string OutputPath(const std::string &name) {
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "video";
  fs::create_directories(dir);
  return (dir / name).string();
}

// A square that moves two pixels right and one down per frame.
void DrawFrame(TBitmap &picture, int index) {
  for (int y = 0; y < picture.Height(); ++y) {
    uint32_t *row = picture.Scanline(y);
    for (int x = 0; x < picture.Width(); ++x) {
      // Position relative to the square's top left corner, which is at (2 * index, index); frame
      // 29 has it at (58, 29).
      const int sx = x - 2 * index, sy = y - index;
      row[x] = (sx >= 0 && sx < kSquareSide && sy >= 0 && sy < kSquareSide) ? kSquare : kBackground;
    }
  }
}

void Encode(const std::string &path, int width, int height, int frames, int interval) {
  // The frame rate is passed as the fraction 1000 / interval, so 33 ms per frame stays exact where
  // 30.3 fps would not.
  TVideoEncoder video(path, width, height, 1000, interval);
  TBitmap picture;
  picture.SetSize(width, height);
  for (int i = 0; i < frames; ++i) {
    DrawFrame(picture, i);
    video.AddFrame(picture);
  }
  EXPECT_EQ(video.FrameCount(), frames);
  // Finishing here, not in the destructor, lets an error reach the caller as an exception.
  video.Finish();
}

// What a decoder finds in a video file.
struct TProbe {
  // The defaults describe a file in which nothing was found, so a probe that gives up early fails
  // the comparisons that follow.
  AVCodecID Codec = AV_CODEC_ID_NONE;
  int Width = 0, Height = 0;
  int Frames = 0;
  double LastTime = -1; // seconds
  // The first and the last frame as 0x00RRGGBB words.
  std::vector<uint32_t> First, Last;
  // Rows follow each other without padding. The at() call throws on a position past the end, so an
  // empty or short frame cannot be read out of bounds.
  uint32_t At(const std::vector<uint32_t> &frame, int x, int y) const {
    return frame.at(static_cast<size_t>(y) * Width + x);
  }
};

std::vector<uint32_t> ToRgb(const AVFrame &frame) {
  // swscale's fast paths write whole blocks of pixels: give it an aligned, roomy row.
  const int stride = (frame.width * 3 + 63) / 64 * 64;
  // The stride is rounded up to a multiple of 64: a row of 160 pixels needs 480 bytes and gets
  // 512. The 64 bytes at the end give the last row the same room to overrun.
  std::vector<uint8_t> rgb(static_cast<size_t>(stride) * frame.height + 64);
  uint8_t *dst[4] = {rgb.data(), nullptr, nullptr, nullptr};
  const int dstStride[4] = {stride, 0, 0, 0};
  // Source and target have the same size, so only the pixel format changes and no neighbouring
  // pixels are blended by scaling.
  SwsContext *sws =
      sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                     frame.height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
  sws_scale(sws, frame.data, frame.linesize, 0, frame.height, dst, dstStride);
  sws_freeContext(sws);
  std::vector<uint32_t> words;
  words.reserve(static_cast<size_t>(frame.width) * frame.height);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      // Rows are found by the padded stride, not by 3 * width; the result leaves the padding out.
      const uint8_t *p = rgb.data() + static_cast<size_t>(y) * stride + 3 * x;
      words.push_back((p[0] << 16) | (p[1] << 8) | p[2]);
    }
  return words;
}

// Demuxes and decodes the whole file. Failures are recorded as test failures and do not throw, so
// the caller gets whatever was found up to then.
TProbe Probe(const std::string &path) {
  TProbe probe;
  AVFormatContext *raw = nullptr;
  // The "file:" prefix keeps FFmpeg from taking a name such as "data:x.mp4" for a protocol.
  if (avformat_open_input(&raw, ("file:" + path).c_str(), nullptr, nullptr) < 0) {
    ADD_FAILURE() << "cannot open " << path;
    return probe;
  }
  // Ownership starts only after a successful open, because avformat_open_input frees the context
  // itself when it fails.
  std::unique_ptr<AVFormatContext, void (*)(AVFormatContext *)> fmt(
      raw, [](AVFormatContext *f) { avformat_close_input(&f); });
  EXPECT_GE(avformat_find_stream_info(fmt.get(), nullptr), 0);
  const AVCodec *codec = nullptr;
  const int index = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0 || !codec) {
    ADD_FAILURE() << "no video stream in " << path;
    return probe;
  }
  const AVStream *stream = fmt->streams[index];
  probe.Codec = stream->codecpar->codec_id;
  probe.Width = stream->codecpar->width;
  probe.Height = stream->codecpar->height;

  std::unique_ptr<AVCodecContext, void (*)(AVCodecContext *)> dec(
      avcodec_alloc_context3(codec), [](AVCodecContext *c) { avcodec_free_context(&c); });
  avcodec_parameters_to_context(dec.get(), stream->codecpar);
  EXPECT_EQ(avcodec_open2(dec.get(), codec, nullptr), 0);
  std::unique_ptr<AVFrame, void (*)(AVFrame *)> frame(av_frame_alloc(),
                                                      [](AVFrame *f) { av_frame_free(&f); });
  std::unique_ptr<AVPacket, void (*)(AVPacket *)> packet(av_packet_alloc(),
                                                         [](AVPacket *p) { av_packet_free(&p); });
  // One packet may give no frame or several, so this takes frames until the decoder wants more
  // input or has reached its end. Last is overwritten each time and First is kept from the first
  // frame.
  auto receive = [&] {
    while (avcodec_receive_frame(dec.get(), frame.get()) >= 0) {
      probe.Last = ToRgb(*frame);
      if (probe.Frames == 0)
        probe.First = probe.Last;
      // Time stamps count in units of the stream's time base; the product is in seconds.
      probe.LastTime = frame->best_effort_timestamp * av_q2d(stream->time_base);
      ++probe.Frames;
    }
  };
  while (av_read_frame(fmt.get(), packet.get()) >= 0) {
    if (packet->stream_index == index) {
      avcodec_send_packet(dec.get(), packet.get());
      receive();
    }
    // The packet is reused, so its data must be released before the next read, also for packets of
    // other streams.
    av_packet_unref(packet.get());
  }
  // A null packet starts draining. The decoder can hold frames back for reordering, and without
  // this step the last ones would be missing from the count.
  avcodec_send_packet(dec.get(), nullptr);
  receive();
  return probe;
}

// Lossy codecs: each channel within a tolerance.
bool Near(uint32_t a, uint32_t b) {
  // Compares the three channels one by one, with a difference of up to 40 allowed. The two test
  // colours differ by just 32 in green and in blue, so it is red, 0xFF against 0, that tells them
  // apart.
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 40)
      return false;
  return true;
}

// Codecs accepted for each container. Any entry passes, as the encoders at hand depend on how
// FFmpeg was built.
const std::vector<AVCodecID> kMp4 = {AV_CODEC_ID_H264, AV_CODEC_ID_MPEG4};
const std::vector<AVCodecID> kWebm = {AV_CODEC_ID_VP9, AV_CODEC_ID_VP8};
const std::vector<AVCodecID> kMkv = {AV_CODEC_ID_H264, AV_CODEC_ID_VP9, AV_CODEC_ID_MPEG4};
const std::vector<AVCodecID> kAvi = {AV_CODEC_ID_MPEG4};

// One output file: its name picks the container, and the expected size differs from the given one
// where a side is odd. Codecs points to one of the lists above, which live as long as the program.
struct TVideoCase {
  const char *Name;
  int Width, Height;
  int Interval; // ms per frame
  int ExpectWidth, ExpectHeight;
  const std::vector<AVCodecID> *Codecs; // any of these
};

// GoogleTest finds this function by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const TVideoCase &c, std::ostream *os) {
  *os << c.Name;
}

class VideoEncoderFormats : public testing::TestWithParam<TVideoCase> {};

TEST_P(VideoEncoderFormats, ThirtyFramesOfAMovingSquare) {
  const TVideoCase &c = GetParam();
  const std::string path = OutputPath(c.Name);
  // A file left by an earlier run could otherwise be probed in place of a new one.
  fs::remove(path);
  ASSERT_NO_THROW(Encode(path, c.Width, c.Height, 30, c.Interval));

  const TProbe p = Probe(path);
  EXPECT_NE(std::find(c.Codecs->begin(), c.Codecs->end(), p.Codec), c.Codecs->end())
      << avcodec_get_name(p.Codec);
  EXPECT_EQ(p.Width, c.ExpectWidth);
  EXPECT_EQ(p.Height, c.ExpectHeight);
  EXPECT_EQ(p.Frames, 30);
  // The first frame is at 0, so the 30th starts after 29 intervals: 1.45 s at 50 ms, 0.957 s at 33
  // ms. The 2 ms allow for containers that round time stamps to their own units.
  EXPECT_NEAR(p.LastTime, 29 * c.Interval / 1000.0, 0.002);
  // Stops the test here if no full last frame was decoded, since the pixel checks below would
  // throw.
  ASSERT_EQ(p.Last.size(), size_t(p.Width) * p.Height);
  // The square in the first frame, where it has moved by (58, 29) in the last, the
  // background behind it; the padded corner repeats the background.
  EXPECT_TRUE(Near(p.At(p.First, 4, 4), kSquare)) << std::hex << p.At(p.First, 4, 4);
  EXPECT_TRUE(Near(p.At(p.First, 40, 40), kBackground)) << std::hex << p.At(p.First, 40, 40);
  // The point (66, 37) lies 8 pixels inside the moved square on both axes, away from edges that
  // lossy coding blurs.
  EXPECT_TRUE(Near(p.At(p.Last, 66, 37), kSquare)) << std::hex << p.At(p.Last, 66, 37);
  EXPECT_TRUE(Near(p.At(p.Last, 4, 4), kBackground)) << std::hex << p.At(p.Last, 4, 4);
  EXPECT_TRUE(Near(p.At(p.Last, p.Width - 1, p.Height - 1), kBackground))
      << std::hex << p.At(p.Last, p.Width - 1, p.Height - 1);
}

// Frame intervals that give whole and fractional rates (1000/33 = 30.3 fps).
INSTANTIATE_TEST_SUITE_P(VideoEncoder, VideoEncoderFormats,
                         testing::Values(TVideoCase{"square.mp4", 160, 120, 50, 160, 120, &kMp4},
                                         TVideoCase{"square.webm", 160, 120, 50, 160, 120, &kWebm},
                                         TVideoCase{"square.mkv", 160, 120, 33, 160, 120, &kMkv},
                                         TVideoCase{"square.avi", 160, 120, 40, 160, 120, &kAvi},
                                         TVideoCase{"rate.mp4", 160, 120, 33, 160, 120, &kMp4},
                                         TVideoCase{"rate.webm", 160, 120, 70, 160, 120, &kWebm},
                                         // Odd sizes grow by one pixel.
                                         TVideoCase{"odd.mp4", 161, 121, 50, 162, 122, &kMp4},
                                         TVideoCase{"odd.webm", 99, 120, 50, 100, 120, &kWebm}),
                         [](const auto &info) {
                           // Test names may not contain a dot, so "square.mp4" becomes
                           // "square_mp4".
                           std::string n = info.param.Name;
                           std::replace(n.begin(), n.end(), '.', '_');
                           return n;
                         });

// Size and codec are known once the constructor returns, before a frame is added. Both sides are
// rounded up to even numbers, 33 to 34 and 17 to 18.
TEST(VideoEncoder, ReportsOddSizeAndCodec) {
  const std::string path = OutputPath("size.mp4");
  TVideoEncoder video(path, 33, 17, 1000, 40);
  EXPECT_EQ(video.Width(), 34);
  EXPECT_EQ(video.Height(), 18);
  EXPECT_FALSE(video.CodecName().empty());
}

// Each of these fails in the constructor: a missing folder, an extension that is unsupported or
// absent, a side that is zero, negative or too large, and a rate with a zero in either part.
TEST(VideoEncoder, RefusesBadArguments) {
  const std::string ok = OutputPath("bad.mp4");
  EXPECT_THROW(TVideoEncoder("/nonexistent-dir/sub/out.mp4", 64, 64, 25), EVideoError);
  EXPECT_THROW(TVideoEncoder(OutputPath("out.gif"), 64, 64, 25), EVideoError);
  EXPECT_THROW(TVideoEncoder(OutputPath("noextension"), 64, 64, 25), EVideoError);
  EXPECT_THROW(TVideoEncoder(ok, 0, 64, 25), EVideoError);
  EXPECT_THROW(TVideoEncoder(ok, 64, -1, 25), EVideoError);
  EXPECT_THROW(TVideoEncoder(ok, 100000, 64, 25), EVideoError);
  EXPECT_THROW(TVideoEncoder(ok, 64, 64, 0), EVideoError);
  EXPECT_THROW(TVideoEncoder(ok, 64, 64, 1000, 0), EVideoError);
}

TEST(VideoEncoder, UnwritablePathNamesTheCause) {
  try {
    TVideoEncoder video("/nonexistent-dir/out.webm", 64, 64, 25);
    FAIL() << "no exception";
  } catch (const EVideoError &e) {
    // The message must carry both the path and the system's reason, so that a user can tell which
    // file failed and why.
    const std::string text = e.what();
    EXPECT_NE(text.find("/nonexistent-dir/out.webm"), std::string::npos) << text;
    EXPECT_NE(text.find("No such file or directory"), std::string::npos) << text;
  }
}

// Names that look like FFmpeg protocols ("pipe:", "data:") are plain file names.
TEST(VideoEncoder, ProtocolLikeNamesAreFiles) {
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "video";
  fs::create_directories(dir);
  const fs::path before = fs::current_path();
  // The names must be passed bare, because with a folder in front they would no longer begin like
  // a protocol. The current folder belongs to the whole process and is put back at the end for the
  // other tests.
  fs::current_path(dir);
  for (const char *name : {"data:x.mp4", "pipe:1.webm"}) {
    fs::remove(name);
    EXPECT_NO_THROW(Encode(name, 32, 32, 3, 50)) << name;
    EXPECT_EQ(Probe(name).Frames, 3) << name;
  }
  fs::current_path(before);
}

TEST(VideoEncoder, RefusesWrongFrameSizeAndFramesAfterFinish) {
  const std::string path = OutputPath("misuse.mp4");
  TVideoEncoder video(path, 64, 48, 25);
  TBitmap wrong;
  // 48 x 64 has as many pixels as 64 x 48, so comparing the pixel count alone would let it
  // through. The refusal leaves the encoder usable: the right picture is accepted next.
  wrong.SetSize(48, 64);
  EXPECT_THROW(video.AddFrame(wrong), EVideoError);
  TBitmap right;
  right.SetSize(64, 48);
  video.AddFrame(right);
  video.Finish();
  video.Finish(); // a second call does nothing
  EXPECT_THROW(video.AddFrame(right), EVideoError);
}

TEST(VideoEncoder, DestructorFinishesTheFile) {
  const std::string path = OutputPath("unfinished.webm");
  {
    // The inner block ends the encoder's life before the file is probed. Finish is not called, so
    // the five frames must be flushed and the file closed by the destructor.
    TVideoEncoder video(path, 64, 48, 1000, 100);
    TBitmap picture;
    picture.SetSize(64, 48);
    for (int i = 0; i < 5; ++i) {
      DrawFrame(picture, i);
      video.AddFrame(picture);
    }
  }
  EXPECT_EQ(Probe(path).Frames, 5);
}

} // namespace
} // namespace vis
