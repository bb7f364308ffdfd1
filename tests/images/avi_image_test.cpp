/*
 * Exercises TAVIImage from loading a clip out of a scene record to fetching frames, copying the
 * sound and removing temp files. Most tests share a fixture that registers the ffmpeg reader and
 * supplies a hand-set clock and a fresh temp folder. ClipFiles makes the input clips once per run
 * and keeps ffmpeg's own decoding to compare with. A second fixture replaces the registered source
 * factory with a fake, so index and frame rate rules can be checked without a codec. The factory
 * is global, so tests that replace it put the previous one back.
 */
#include "images/avi_image.h"

#include "base/byte_writer.h"
#include "base/stream.h"
#include "images/media_player_iface.h"
#include "images/picture.h"
#include "platform/linux/ffmpeg_avi_source.h"
#include "platform/linux/posix_temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace vis {
namespace {

namespace fs = std::filesystem;

// Both sides are multiples of 16, so the block-based codecs have no partial blocks at the edges.
constexpr int kWidth = 64, kHeight = 48;
constexpr size_t kFramePixels = size_t{kWidth} * kHeight;

struct ClipKind {
  // Serves as file stem, lookup key and test name suffix, so it must be unique and hold only
  // letters, digits and underscores.
  const char *name;
  const char *encode; // ffmpeg output options
  // Passed to ffmpeg as the frame limit and then compared with the number of pictures decoded.
  int frames;
};

// Clips as the authoring tool's users had them, made with the ffmpeg program.
const ClipKind kClips[] = {
    {"rawvideo", "-c:v rawvideo -pix_fmt bgr24", 10},
    {"rawvideo_pal8", "-c:v rawvideo -pix_fmt pal8", 10},
    {"msvideo1", "-c:v msvideo1", 10},
    {"cinepak", "-c:v cinepak -g 4", 12},
    {"mjpeg", "-c:v mjpeg -q:v 3", 10},
    {"mpeg4_gop4", "-c:v mpeg4 -g 4 -bf 0 -q:v 2", 16},
};

// A file that can't be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadBytes(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Kept out of kClips so that the codec suite doesn't run on it. Made looks it up separately, and
// Make recognises it by address to add the sound input.
const ClipKind kWithAudio = {"with_audio", "-c:v rawvideo -pix_fmt bgr24 -c:a pcm_s16le", 10};

// Makes the test clips with the ffmpeg program when a test first asks for them, with
// ffmpeg's own decoding of each as the reference pictures.
class ClipFiles {
public:
  // The static is built on the first call and destroyed at program exit, which is when the
  // directory with the clips goes away.
  static ClipFiles &Get() {
    static ClipFiles files;
    return files;
  }

  bool Usable() const { return usable_; }
  // Gives an empty path when the clip could not be made, and Bytes then returns no bytes.
  fs::path Path(const std::string &name) { return Made(name) ? PathOf(name) : fs::path(); }
  std::vector<uint8_t> Bytes(const std::string &name) { return ReadBytes(Path(name)); }
  // ffmpeg's pictures of the clip, 0x00RRGGBB, one vector per frame.
  const std::vector<std::vector<uint32_t>> &Reference(const std::string &name) {
    // Fills reference_ on the first request. Map elements stay where they are when others are
    // added, so the returned reference remains valid while further clips are made.
    Made(name);
    return reference_[name];
  }

private:
  ClipFiles() {
    std::string pattern = PosixTempBase() + "/vistrelle-avi-test-XXXXXX";
    // The order matters: no directory is created when the ffmpeg program can't be run. mkdtemp
    // replaces the X characters inside pattern, which afterwards holds the real directory name.
    usable_ = std::system("ffmpeg -nostdin -v quiet -version >/dev/null") == 0 &&
              mkdtemp(pattern.data()) != nullptr;
    if (usable_)
      dir_ = pattern;
  }
  ~ClipFiles() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    if (!dir_.empty())
      fs::remove_all(dir_, ec);
  }

  fs::path PathOf(const std::string &name) const { return dir_ / (name + ".avi"); }

  // Remembers failure as well as success, so ffmpeg runs at most once per clip and the failed
  // expectation is reported only to the first test that asks.
  bool Made(const std::string &name) {
    if (auto it = made_.find(name); it != made_.end())
      return it->second;
    // An unknown name leaves kind null, which counts as a failed clip.
    const ClipKind *kind = name == kWithAudio.name ? &kWithAudio : nullptr;
    for (const auto &clip : kClips)
      if (name == clip.name)
        kind = &clip;
    const bool ok = usable_ && kind && Make(*kind);
    EXPECT_TRUE(ok) << "ffmpeg could not make the clip " << name;
    return made_[name] = ok;
  }

  // Encodes the test pattern into an AVI, decodes that same AVI to raw pictures, and accepts the
  // clip only if the expected number of frames comes back. Decoding the encoded file, not the
  // source pattern, puts the codec's losses into the reference too.
  bool Make(const ClipKind &kind) {
    const std::string name = kind.name;
    const fs::path clip = PathOf(name), raw = dir_ / (name + ".raw");
    // testsrc draws a picture that changes with time, which lets the tests tell neighbouring
    // frames apart. The rate of 10 is what the loaded clip must report as its frames per second.
    std::string input = "-f lavfi -i testsrc=size=" + std::to_string(kWidth) + "x" +
                        std::to_string(kHeight) + ":rate=10";
    // Two seconds of sound outlast the one second of picture, ten frames at rate 10.
    if (&kind == &kWithAudio)
      input += " -f lavfi -i sine=duration=2";
    const std::string make = "ffmpeg -nostdin -v error -y " + input + " -frames:v " +
                             std::to_string(kind.frames) + " " + kind.encode + " '" +
                             clip.string() + "'";
    // Passthrough stops ffmpeg from repeating or dropping frames to even out the timing. bgr0
    // stores blue, green, red and a filler byte, which a little-endian uint32_t reads as
    // 0x00RRGGBB.
    const std::string decode = "ffmpeg -nostdin -v error -y -i '" + clip.string() +
                               "' -fps_mode passthrough -f rawvideo -pix_fmt bgr0 '" +
                               raw.string() + "'";
    if (std::system(make.c_str()) != 0 || std::system(decode.c_str()) != 0)
      return false;
    const auto bytes = ReadBytes(raw);
    auto &frames = reference_[name];
    // One frame takes 64 * 48 * 4 = 12288 bytes, so ten frames fill 122880. An incomplete frame at
    // the end is left out and then shows up in the count.
    for (size_t at = 0; at + kFramePixels * 4 <= bytes.size(); at += kFramePixels * 4) {
      std::vector<uint32_t> px(kFramePixels);
      std::memcpy(px.data(), bytes.data() + at, kFramePixels * 4);
      // Clears the filler byte, which is no part of the picture but would spoil an exact
      // comparison.
      for (auto &p : px)
        p &= 0x00FFFFFFu;
      frames.push_back(std::move(px));
    }
    return static_cast<int>(frames.size()) == kind.frames;
  }

  // Stays empty unless the directory was made, and the destructor relies on that.
  fs::path dir_;
  bool usable_ = false;
  std::map<std::string, bool> made_;
  std::map<std::string, std::vector<std::vector<uint32_t>>> reference_;
};

std::vector<uint32_t> PixelsOf(const TBitmap &b) {
  return std::vector<uint32_t>(b.Pixels().begin(), b.Pixels().end());
}

// Mean difference per colour channel.
double MeanDifference(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b) {
  // Pictures of different size get a value so large that the callers' less-than checks fail.
  if (a.size() != b.size())
    return 1e9;
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift : {0, 8, 16})
      sum += std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
  return sum / (3.0 * a.size());
}

// Builds the record the loader reads: counted name, int32 size, clip bytes. The marker behind it
// lets a test prove that loading stopped exactly at the record's end, even when the clip itself is
// damaged.
std::vector<uint8_t> ClipRecord(const AnsiString &name, std::span<const uint8_t> clip) {
  ByteWriter w;
  w.CountedString(name);
  w.Int32(static_cast<int32_t>(clip.size()));
  w.Bytes(clip);
  w.Int32(0x5EB7); // what follows the record
  return w.Take();
}

// Logs the calls in order, so a test can check both which were made and their sequence.
struct RecordingPlayer : TMediaPlayerIface {
  std::vector<std::string> calls;
  void SetFileName(const std::string &f) override { calls.push_back("name " + f); }
  void Open() override { calls.push_back("open"); }
  void Play() override { calls.push_back("play"); }
};

class AviImageTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!ClipFiles::Get().Usable())
      GTEST_SKIP() << "the ffmpeg program is needed to make the test clips";
    RegisterFfmpegAviSource();
    std::string pattern = PosixTempBase() + "/vistrelle-avi-folder-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    // The folder lives inside base_, a directory of this test's own, so its listing shows nothing
    // from other tests.
    folder_ = OpenPosixTempFolder({base_.string(), false});
  }
  // Runs even when SetUp skipped or failed, so folder_ may be null and base_ empty here. The
  // folder is released before the directory around it is deleted.
  void TearDown() override {
    folder_.reset();
    std::error_code ec;
    if (!base_.empty())
      fs::remove_all(base_, ec);
  }

  // The closure reads now_ through the fixture, so a test moves time by assigning now_, also for
  // clips that already exist.
  TTickClock Clock() {
    return [this] { return now_; };
  }

  // A clip loaded from a scene record; `next` receives the int32 after the record.
  std::unique_ptr<TAVIImage> Load(std::span<const uint8_t> record, int32_t *next = nullptr) {
    auto clip = std::make_unique<TAVIImage>(Clock(), folder_);
    // Stream and reader end with this call, while the returned clip goes on fetching frames from
    // its temp file.
    TSpanStream stream(record);
    ByteReader reader(stream);
    clip->LoadFromStream(reader);
    if (next)
      reader.Int32(*next);
    return clip;
  }
  std::unique_ptr<TAVIImage> LoadClip(const std::string &name, int32_t *next = nullptr) {
    record_ = ClipRecord("C:\\clips\\" + name + ".avi", ClipFiles::Get().Bytes(name));
    return Load(record_, next);
  }

  std::vector<std::string> FolderEntries() const { return folder_->List(); }

  fs::path base_;
  std::shared_ptr<TTempFolder> folder_;
  // Ends up at the front of temp file names and in StartTick, which is why the tests look for
  // 5000.
  uint32_t now_ = 5000;
  std::vector<uint8_t> record_;
};

TEST_F(AviImageTest, LoadsAClipOfTenFramesFromTheScene) {
  int32_t next = 0;
  auto clip = LoadClip("rawvideo", &next);
  EXPECT_EQ(next, 0x5EB7);
  ASSERT_TRUE(clip->IsOpen());
  EXPECT_EQ(clip->Length, 10);
  EXPECT_EQ(clip->StartFrame, 0);
  EXPECT_EQ(clip->FramesPerSecond, 10);
  EXPECT_EQ(clip->AudioStreamCount, 0);
  EXPECT_TRUE(clip->OwnsClipFile());
  EXPECT_EQ(clip->SoundFile(), "");
  // The record names the clip with a Windows directory in front; only the base name may reach the
  // temp file, behind the tick and the marker.
  EXPECT_EQ(fs::path(clip->ClipFile()).filename().string(),
            "5000" + TempFileMarker() + "rawvideo.avi");
  // A clip without sound needs a single file, and destroying the clip must remove it.
  EXPECT_EQ(FolderEntries().size(), 1u);

  clip.reset();
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(AviImageTest, FetchingPastTheEndShowsFrameOneAndMarksTheEndOnce) {
  auto clip = LoadClip("rawvideo");
  const auto &ref = ClipFiles::Get().Reference("rawvideo");
  TBitmap bitmap;
  // NextFrame advances before it fetches. From CurrentFrame 0 the first call therefore shows frame
  // 1, and nine calls end at frame 9, the last of ten.
  for (int i = 1; i <= 9; ++i) {
    ASSERT_TRUE(clip->NextFrame(bitmap));
    EXPECT_EQ(clip->CurrentFrame, i);
    // Exact equality is possible because the clip is stored uncompressed; the lossy codecs are
    // compared with a tolerance.
    EXPECT_EQ(PixelsOf(bitmap), ref[i]) << "frame " << i;
  }
  EXPECT_FALSE(clip->EndReached);
  ASSERT_TRUE(clip->NextFrame(bitmap)); // index 10
  EXPECT_EQ(clip->CurrentFrame, 1);
  EXPECT_EQ(PixelsOf(bitmap), ref[1]);
  // Taking the flag also clears it, so one pass over the end is reported once.
  EXPECT_TRUE(clip->TakeEndReached());
  EXPECT_FALSE(clip->TakeEndReached());

  ASSERT_TRUE(clip->GetFrame(0, bitmap)); // frame 0 is reachable by number
  EXPECT_EQ(PixelsOf(bitmap), ref[0]);
}

class AviCodecTest : public AviImageTest, public ::testing::WithParamInterface<ClipKind> {};

// A first pass in order is checked against ffmpeg's pictures. The later passes fetch out of order
// and must match the first pass bit for bit, since the same reader decodes both and seeking may
// not change a picture.
TEST_P(AviCodecTest, DecodesEveryFrameInAnyOrder) {
  const ClipKind &kind = GetParam();
  auto clip = LoadClip(kind.name);
  ASSERT_TRUE(clip->IsOpen());
  ASSERT_EQ(clip->Length, kind.frames);
  const auto &ref = ClipFiles::Get().Reference(kind.name);

  TBitmap bitmap;
  std::vector<std::vector<uint32_t>> forward;
  for (int i = 0; i < kind.frames; ++i) {
    ASSERT_TRUE(clip->GetFrame(i, bitmap)) << "frame " << i;
    ASSERT_EQ(bitmap.Width(), kWidth);
    ASSERT_EQ(bitmap.Height(), kHeight);
    forward.push_back(PixelsOf(bitmap));
    // Close to ffmpeg's picture of the frame, and closer to it than to its neighbours'.
    const double own = MeanDifference(forward.back(), ref[i]);
    // The limit is half a brightness level out of 255, averaged over the colour channels.
    EXPECT_LT(own, 0.5) << "frame " << i;
    // Catches a reader that is one frame off, which a small difference alone might hide when
    // neighbouring pictures are nearly alike.
    for (int n : {i - 1, i + 1})
      if (n >= 0 && n < kind.frames) {
        EXPECT_LT(own, MeanDifference(forward.back(), ref[n])) << "frame " << i << " vs " << n;
      }
  }
  // Each round jumps ahead and then steps back five frames. In the MPEG-4 clip most frames build
  // on earlier ones, so fetching 6 after 11 works only if decoding restarts at a key frame at or
  // before 6.
  for (int k = 0; k + 5 < kind.frames; ++k) {
    ASSERT_TRUE(clip->GetFrame(k + 5, bitmap));
    ASSERT_TRUE(clip->GetFrame(k, bitmap));
    EXPECT_EQ(PixelsOf(bitmap), forward[k]) << "frame " << k << " after " << k + 5;
  }
  // Covers the same frame twice, one step back, a jump ahead, the first frame, the last one and a
  // return from the end.
  for (int k : {3, 3, 2, 7, 0, kind.frames - 1, 1}) {
    ASSERT_TRUE(clip->GetFrame(k, bitmap));
    EXPECT_EQ(PixelsOf(bitmap), forward[k]) << "frame " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Codecs, AviCodecTest, ::testing::ValuesIn(kClips),
                         [](const auto &info) { return std::string(info.param.name); });

// A small Microsoft RLE clip written by hand (there is no encoder for it): 16 x 8
// pixels, four palette colours, row r (bottom-up) of frame k in colour (k + r) % 4.
class RleClipWriter {
public:
  static constexpr int kW = 16, kH = 8;
  static constexpr uint32_t kPalette[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFF00};

  // Frame `dropped` is stored as an empty chunk: it repeats the frame before it.
  static std::vector<uint8_t> Make(int frames, uint32_t start, int dropped = -1) {
    // The file is built from the inside out, because every chunk header states the size of a body
    // that must already be complete.
    ByteWriter movi;
    std::vector<std::pair<uint32_t, uint32_t>> index; // offset, size
    for (int k = 0; k < frames; ++k) {
      std::vector<uint8_t> rle;
      for (int r = 0; r < kH; ++r) {
        // A row is four bytes: a run of 16 pixels in one colour, then the end-of-line escape 0 0.
        // Eight rows make 32 bytes.
        rle.insert(rle.end(), {uint8_t(kW), uint8_t((k + r) % 4), 0, 0});
      }
      rle.back() = 1; // the last end of line ends the picture
      // The empty chunk is still written and indexed, so the frames after it keep their numbers.
      if (k == dropped)
        rle.clear();
      // Offsets count from the "movi" tag, hence the 4. The first chunk is at 4 and, with 8 bytes
      // of header and 32 of data, the second at 44. The size must be taken before Chunk appends to
      // movi.
      index.emplace_back(4 + static_cast<uint32_t>(movi.Data().size()), rle.size());
      Chunk(movi, "00dc", rle);
    }

    ByteWriter strh;
    Fourcc(strh, "vids");
    Fourcc(strh, "mrle");
    // Scale 1 and rate 10 give ten frames per second. The length field includes the start: with
    // start 2 and 5 frames it holds 7, and the clip must still report 5.
    for (uint32_t v : {0u, 0u, 0u, 1u, 10u, start, start + frames, 4096u, 0xFFFFFFFFu, 0u})
      strh.UInt32(v);
    strh.UInt32(0);
    // Right and bottom edges of the frame rectangle, packed as two 16-bit halves; left and top are
    // the zero before.
    strh.UInt32(kW | (kH << 16));
    ByteWriter strf;
    // A positive height means rows are stored bottom-up, the only order RLE allows.
    for (uint32_t v : {40u, uint32_t(kW), uint32_t(kH)})
      strf.UInt32(v);
    strf.UInt32(1 | (8 << 16));                 // planes, bits per pixel
    for (uint32_t v : {1u, 0u, 0u, 0u, 4u, 0u}) // RLE8, ..., four colours
      strf.UInt32(v);
    for (uint32_t c : kPalette)
      strf.UInt32(c); // blue, green, red, 0 in memory
    ByteWriter strl;
    Chunk(strl, "strh", strh.Data());
    Chunk(strl, "strf", strf.Data());
    ByteWriter avih;
    // 100000 microseconds per frame agrees with the stream's rate of 10, and 0x10 announces the
    // index at the end of the file.
    for (uint32_t v : {100000u, 0u, 0u, 0x10u, uint32_t(frames), 0u, 1u, 4096u, uint32_t(kW),
                       uint32_t(kH), 0u, 0u, 0u, 0u})
      avih.UInt32(v);
    ByteWriter hdrl;
    Chunk(hdrl, "avih", avih.Data());
    List(hdrl, "strl", strl.Data());
    ByteWriter idx1;
    for (const auto &[offset, size] : index) {
      Fourcc(idx1, "00dc");
      // Also set for the dropped frame, though its chunk holds no picture.
      idx1.UInt32(0x10); // key frame
      idx1.UInt32(offset);
      idx1.UInt32(size);
    }
    ByteWriter avi;
    // The form type is the first part of the RIFF body, so RIFF can be written with the same
    // helper as any other chunk.
    Fourcc(avi, "AVI ");
    List(avi, "hdrl", hdrl.Data());
    List(avi, "movi", movi.Data());
    Chunk(avi, "idx1", idx1.Data());
    ByteWriter riff;
    Chunk(riff, "RIFF", avi.Data());
    return riff.Take();
  }

  // Turns the top-down line y into the bottom-up row kH - 1 - y. The top line of frame 0 is row 7,
  // and 7 % 4 picks palette entry 3.
  static uint32_t Expected(int k, int y) { return kPalette[(k + kH - 1 - y) % 4]; }

private:
  static void Fourcc(ByteWriter &w, const char *code) {
    w.Bytes(std::span(reinterpret_cast<const uint8_t *>(code), 4));
  }
  // The size field leaves out the padding byte that brings an odd body to an even length.
  static void Chunk(ByteWriter &w, const char *id, std::span<const uint8_t> body) {
    Fourcc(w, id);
    w.UInt32(static_cast<uint32_t>(body.size()));
    w.Bytes(body);
    if (body.size() & 1)
      w.Byte(0);
  }
  // The list type counts as part of the body, so it is included in the size.
  static void List(ByteWriter &w, const char *type, std::span<const uint8_t> body) {
    ByteWriter list;
    Fourcc(list, type);
    list.Bytes(body);
    Chunk(w, "LIST", list.Data());
  }
};

TEST_F(AviImageTest, DecodesMicrosoftRleClips) {
  // With start 2 the five frames are numbered 2 to 6, and index 2 must show the first stored
  // picture.
  for (const uint32_t start : {0u, 2u}) {
    SCOPED_TRACE("start " + std::to_string(start));
    record_ = ClipRecord("rle.avi", RleClipWriter::Make(5, start));
    auto clip = Load(record_);
    ASSERT_TRUE(clip->IsOpen());
    EXPECT_EQ(clip->StartFrame, static_cast<int32_t>(start));
    EXPECT_EQ(clip->Length, 5);
    TBitmap bitmap;
    for (int k : {0, 1, 2, 3, 4, 1, 3, 0}) {
      ASSERT_TRUE(clip->GetFrame(static_cast<int32_t>(start) + k, bitmap));
      ASSERT_EQ(bitmap.Width(), RleClipWriter::kW);
      ASSERT_EQ(bitmap.Height(), RleClipWriter::kH);
      for (int y = 0; y < RleClipWriter::kH; ++y)
        for (int x = 0; x < RleClipWriter::kW; ++x)
          ASSERT_EQ(bitmap.Scanline(y)[x], RleClipWriter::Expected(k, y))
              << "frame " << k << " at " << x << "," << y;
    }
  }
}

TEST_F(AviImageTest, EmptyFrameRepeatsThePictureBeforeIt) {
  record_ = ClipRecord("rle.avi", RleClipWriter::Make(5, 0, 2));
  auto clip = Load(record_);
  ASSERT_TRUE(clip->IsOpen());
  TBitmap bitmap;
  // Frame 2 is fetched again right after frame 3. It must go back to the picture of frame 1
  // instead of leaving the last one shown, while CurrentFrame still says 2.
  for (const auto &[index, shown] : {std::pair{1, 1}, {2, 1}, {3, 3}, {2, 1}, {4, 4}}) {
    ASSERT_TRUE(clip->GetFrame(index, bitmap));
    EXPECT_EQ(bitmap.Scanline(0)[0], RleClipWriter::Expected(shown, 0)) << "frame " << index;
    EXPECT_EQ(clip->CurrentFrame, index);
  }
}

TEST_F(AviImageTest, SoundTrackGetsItsOwnCopyAndStartsWithTheSecondFetch) {
  auto clip = LoadClip("with_audio");
  ASSERT_TRUE(clip->IsOpen());
  EXPECT_EQ(clip->AudioStreamCount, 1);
  // Kept in a local because SoundFile() is empty after Close, when the test still has to check
  // that the file is gone.
  const fs::path sound = clip->SoundFile();
  EXPECT_EQ(sound.filename().string(), "5000" + TempFileMarker() + ".avi");
  // The sound file is the whole clip byte for byte, not an extracted audio track.
  EXPECT_EQ(ReadBytes(sound), ClipFiles::Get().Bytes("with_audio"));

  RecordingPlayer player;
  clip->Player = &player;
  TBitmap bitmap;
  // The first fetch leaves StartTick at the load time of 5000. The second starts the sound and
  // restarts the clock, so both run from the same tick; the player is then let go so that it
  // starts only once.
  now_ = 6000;
  ASSERT_TRUE(clip->NextFrame(bitmap)); // frame 1
  EXPECT_TRUE(player.calls.empty());
  EXPECT_EQ(clip->StartTick, 5000u);
  now_ = 6100;
  ASSERT_TRUE(clip->NextFrame(bitmap)); // frame 2 starts the sound and the clock
  EXPECT_EQ(player.calls, (std::vector<std::string>{"name " + sound.string(), "open", "play"}));
  EXPECT_EQ(clip->Player, nullptr);
  EXPECT_EQ(clip->StartTick, 6100u);

  clip->Close();
  EXPECT_FALSE(fs::exists(sound));
  EXPECT_EQ(clip->SoundFile(), "");
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(AviImageTest, ClipWithoutSoundMakesNoCopyAndPlaysNothing) {
  auto clip = LoadClip("rawvideo");
  RecordingPlayer player;
  clip->Player = &player;
  TBitmap bitmap;
  ASSERT_TRUE(clip->NextFrame(bitmap));
  ASSERT_TRUE(clip->NextFrame(bitmap));
  EXPECT_TRUE(player.calls.empty());
  // The player is released after the second fetch even though there was nothing to play.
  EXPECT_EQ(clip->Player, nullptr);
  EXPECT_EQ(FolderEntries().size(), 1u); // the clip alone
}

// Patches the video stream header's scale field of a clip.
std::vector<uint8_t> WithVideoScale(std::vector<uint8_t> bytes, uint32_t scale) {
  const char strh[] = "strh";
  // A match counts only if its body starts with "vids", so an audio stream's header is passed
  // over. The body begins 8 bytes after the tag, behind tag and size, and the scale lies 20 bytes
  // into it, lowest byte first.
  for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), strh, strh + 4)) != bytes.end();
       ++at) {
    const size_t body = static_cast<size_t>(at - bytes.begin()) + 8;
    if (body + 24 <= bytes.size() && std::memcmp(&bytes[body], "vids", 4) == 0) {
      for (int i = 0; i < 4; ++i)
        bytes[body + 20 + i] = static_cast<uint8_t>(scale >> (8 * i));
      return bytes;
    }
  }
  ADD_FAILURE() << "no video stream header";
  return bytes;
}

TEST_F(AviImageTest, ClipWithoutTimeScaleRunsAtTwentyFramesPerSecond) {
  record_ = ClipRecord("zero.avi", WithVideoScale(ClipFiles::Get().Bytes("rawvideo"), 0));
  auto clip = Load(record_);
  ASSERT_TRUE(clip->IsOpen());
  EXPECT_EQ(clip->FramesPerSecond, 20);
  TBitmap bitmap;
  // The missing scale affects timing only; frames can still be fetched by number.
  EXPECT_TRUE(clip->GetFrame(3, bitmap));
}

TEST_F(AviImageTest, DamagedClipsShowNothing) {
  // Inputs range from plain noise, through noise behind a plausible header and a clip cut in half,
  // to one with scattered bytes altered. Some may still open, so the loop checks only what must
  // hold either way: the record is consumed and no file is left.
  const auto good = ClipFiles::Get().Bytes("mpeg4_gop4");
  std::vector<uint8_t> garbage(4000);
  for (size_t i = 0; i < garbage.size(); ++i)
    garbage[i] = static_cast<uint8_t>(i * 7919 % 251);
  std::vector<uint8_t> fakeHeader = garbage;
  // The literal is split because the A of AVI is a hex digit and would be read as part of the \x7f
  // escape.
  std::memcpy(fakeHeader.data(),
              "RIFF\xff\xff\xff\x7f"
              "AVI LIST",
              16);
  std::vector<uint8_t> half(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> scrambled = good;
  // Starting at 400 leaves the beginning of the file as it was, so the damage lies further in.
  for (size_t i = 400; i < scrambled.size(); i += 13)
    scrambled[i] ^= 0x5A;

  for (const auto *bytes : {&garbage, &fakeHeader, &half, &scrambled}) {
    int32_t next = 0;
    record_ = ClipRecord("bad.avi", *bytes);
    auto clip = Load(record_, &next);
    EXPECT_EQ(next, 0x5EB7);
    TBitmap bitmap;
    // As 7 and 17 share no factor, the first 17 rounds ask for each index from 0 to 16 once, in
    // scattered order, including one past the 16 frames.
    for (int i = 0; i < 20; ++i)
      clip->GetFrame(i * 7 % 17, bitmap); // may fail, must not crash
    if (!clip->IsOpen()) {
      EXPECT_FALSE(clip->GetFrame(1, bitmap));
    }
    clip.reset();
    EXPECT_TRUE(FolderEntries().empty());
  }
  // Garbage is no clip at all.
  record_ = ClipRecord("bad.avi", garbage);
  EXPECT_FALSE(Load(record_)->IsOpen());
}

TEST_F(AviImageTest, MutatedClipsNeverCrash) {
  const std::vector<uint8_t> sources[] = {RleClipWriter::Make(6, 0),
                                          ClipFiles::Get().Bytes("mpeg4_gop4")};
  // The fixed seed gives the same mutations on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  const auto below = [&](int64_t n) { return static_cast<int64_t>(random() % n); };
  for (const auto &source : sources) {
    for (int round = 0; round < 40; ++round) {
      std::vector<uint8_t> bytes = source;
      const int64_t changes = 1 + below(12);
      for (int64_t i = 0; i < changes; ++i) {
        // Mostly the headers, where one byte changes the most.
        const int64_t span = below(2) ? std::min<int64_t>(bytes.size(), 600) : bytes.size();
        bytes[static_cast<size_t>(below(span))] = static_cast<uint8_t>(below(256));
      }
      record_ = ClipRecord("fuzz.avi", bytes);
      int32_t next = 0;
      auto clip = Load(record_, &next);
      // Only clip bytes were changed, not the record around them, so the marker must still be
      // found.
      EXPECT_EQ(next, 0x5EB7);
      TBitmap bitmap;
      // Results are ignored, as a mutated clip may or may not decode. Index 9 lies past the end of
      // the six-frame RLE clip.
      for (int k : {1, 2, 5, 3, 0, 9, 1})
        clip->GetFrame(k, bitmap);
    }
  }
}

TEST_F(AviImageTest, RecordsWithoutUsableDataWriteNoFile) {
  struct Case {
    const char *what;
    int32_t size;
    size_t present;
    bool atEnd;
  };
  const Case cases[] = {{"size 0", 0, 0, false},
                        {"negative size", -5, 0, false},
                        {"size past the end", 1000, 10, true}};
  for (const auto &c : cases) {
    ByteWriter w;
    w.CountedString("clip.avi");
    w.Int32(c.size);
    w.Bytes(std::vector<uint8_t>(c.present, 0xAB));
    const auto bytes = w.Take();
    TSpanStream stream(bytes);
    ByteReader reader(stream);
    TAVIImage clip(Clock(), folder_);
    clip.LoadFromStream(reader);
    EXPECT_FALSE(clip.IsOpen()) << c.what;
    // 13 is one length byte, eight characters of name and four bytes of size, so nothing was read
    // after an unusable size. A size larger than the rest of the stream moves to its end instead.
    EXPECT_EQ(stream.Position(), c.atEnd ? stream.Size() : 13) << c.what;
    // Checked while the clip still exists, so the folder is empty because no file was written, not
    // because one was cleaned up.
    EXPECT_TRUE(FolderEntries().empty()) << c.what;
  }
}

TEST_F(AviImageTest, TakenClipNameMovesToTheNextTick) {
  const std::string first = ClipTempName(5000, "rawvideo.avi");
  // Occupies the name that a clip loaded at tick 5000 would take.
  std::ofstream(fs::path(folder_->Path()) / first) << "someone's";
  auto clip = LoadClip("rawvideo");
  ASSERT_TRUE(clip->IsOpen());
  EXPECT_EQ(fs::path(clip->ClipFile()).filename().string(), ClipTempName(5001, "rawvideo.avi"));
  clip.reset();
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{first}); // left alone

  // The loader tries just the current tick and the one after it. With both names in use it gives
  // up, leaving the clip closed and the existing files alone.
  std::ofstream(fs::path(folder_->Path()) / ClipTempName(5001, "rawvideo.avi")) << "x";
  EXPECT_FALSE(LoadClip("rawvideo")->IsOpen()); // both names taken
}

TEST_F(AviImageTest, FileOpenedByNameIsNotOwned) {
  const fs::path path = ClipFiles::Get().Path("rawvideo");
  {
    // The inner scope destroys the clip before the check that its file is still there.
    TAVIImage clip(Clock(), folder_);
    clip.Open(path.string());
    ASSERT_TRUE(clip.IsOpen());
    EXPECT_FALSE(clip.OwnsClipFile());
  }
  EXPECT_TRUE(fs::exists(path));

  TAVIImage missing(Clock(), folder_);
  // A file that can't be opened leaves the clip closed without an exception.
  missing.Open((base_ / "missing.avi").string());
  EXPECT_FALSE(missing.IsOpen());
  TBitmap bitmap;
  EXPECT_FALSE(missing.GetFrame(1, bitmap));
}

// A reader whose numbers and failures the test sets.
class FakeSource : public TAviSource {
public:
  // Static because the factory is a plain function that receives only a file name; a test has no
  // other way to reach the source that the clip creates.
  static inline TAviStreamInfo info;
  static inline int failAt = -1;
  static inline std::vector<int32_t> reads;

  const TAviStreamInfo &Info() const override { return info; }
  void ReadFrame(int32_t index, TBitmap &bitmap) override {
    // Logged before the failure check, so failed reads appear too. The log holds the index that
    // reached the source, after the clip adjusted it.
    reads.push_back(index);
    if (index == failAt)
      throw TReadError("damaged frame");
    bitmap.SetSize(4, 4);
    bitmap.Scanline(0)[0] = static_cast<uint32_t>(index);
  }
  static std::unique_ptr<TAviSource> Open(const std::string &) {
    return std::make_unique<FakeSource>();
  }
};

class AviFakeSourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = AviSourceFactory();
    RegisterAviSourceFactory(&FakeSource::Open);
    // Statics keep their values between tests, so each one starts from the same working stream.
    FakeSource::info = {true, 0, 10, 10, 1, 0};
    FakeSource::failAt = -1;
    FakeSource::reads.clear();
  }
  void TearDown() override { RegisterAviSourceFactory(previous_); }

  TAviSourceFactory previous_ = nullptr;
};

TEST_F(AviFakeSourceTest, FramesPerSecondRoundsHalvesToEven) {
  const struct {
    uint32_t rate, scale;
    int32_t fps;
  } cases[] = {{10, 1, 10}, {25, 2, 12}, {15, 2, 8}, {30000, 1001, 30}, {7, 0, 20}, {0, 5, 0}};
  for (const auto &c : cases) {
    FakeSource::info.Rate = c.rate;
    FakeSource::info.Scale = c.scale;
    // No temp folder is needed here, since a clip opened by name is read in place and this source
    // has no sound to copy.
    TAVIImage clip([] { return 0u; }, nullptr);
    clip.Open("clip.avi");
    EXPECT_EQ(clip.FramesPerSecond, c.fps) << c.rate << "/" << c.scale;
  }
}

TEST_F(AviFakeSourceTest, IndexesOutsideTheStreamAreBroughtIn) {
  FakeSource::info.Start = 3;
  FakeSource::info.Length = 13; // frames 3 to 12 of a stream of 13
  TAVIImage clip([] { return 0u; }, nullptr);
  clip.Open("clip.avi");
  EXPECT_EQ(clip.Length, 10);
  EXPECT_EQ(clip.StartFrame, 3);
  TBitmap bitmap;
  // An index below the start is raised to 3, and 12 is the last valid one. 13 is past the end, so
  // it sets the flag and goes to frame 1 itself, even though this stream starts at 3.
  EXPECT_TRUE(clip.GetFrame(-4, bitmap));
  EXPECT_TRUE(clip.GetFrame(12, bitmap));
  EXPECT_FALSE(clip.EndReached);
  EXPECT_TRUE(clip.GetFrame(13, bitmap));
  EXPECT_TRUE(clip.EndReached);
  EXPECT_EQ(FakeSource::reads, (std::vector<int32_t>{3, 12, 1}));
}

TEST_F(AviFakeSourceTest, FailedFetchStartsOverAtFrameOne) {
  FakeSource::failAt = 3;
  TAVIImage clip([] { return 0u; }, nullptr);
  clip.Open("clip.avi");
  TBitmap bitmap;
  EXPECT_TRUE(clip.NextFrame(bitmap));
  EXPECT_TRUE(clip.NextFrame(bitmap));
  // The reader's exception stays inside the clip: the fetch returns false and CurrentFrame drops
  // to 0, so the next call advances to frame 1 instead of hitting the damaged frame again.
  EXPECT_FALSE(clip.NextFrame(bitmap));
  EXPECT_EQ(clip.CurrentFrame, 0);
  EXPECT_TRUE(clip.NextFrame(bitmap));
  EXPECT_EQ(clip.CurrentFrame, 1);
}

TEST_F(AviFakeSourceTest, EmptyBitmapGetsAPictureAndClipWithoutVideoShowsNothing) {
  TAVIImage clip([] { return 0u; }, nullptr);
  clip.Open("clip.avi");
  TBitmap bitmap;
  ASSERT_TRUE(clip.GetFrame(1, bitmap));
  EXPECT_EQ(bitmap.Width(), 4);

  FakeSource::info.HasVideo = false;
  TAVIImage audioOnly([] { return 0u; }, nullptr);
  audioOnly.Open("sound.avi");
  EXPECT_FALSE(audioOnly.IsOpen());
  EXPECT_FALSE(audioOnly.GetFrame(1, bitmap));
}

TEST(AviUnavailable, CreatingAClipWithoutReaderFails) {
  // No fixture restores the factory here, so the test saves it and puts it back itself.
  const TAviSourceFactory previous = AviSourceFactory();
  RegisterAviSourceFactory(nullptr);
  EXPECT_FALSE(AviAvailable());
  try {
    // The constructor itself must throw, before any file is named.
    TAVIImage clip([] { return 0u; }, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const TAviUnavailable &e) {
    EXPECT_STREQ(e.what(),
                 "The Windows AVI library has not found. Please check the file avifil32.dll.");
  }
  RegisterAviSourceFactory(previous);
}

TEST(AviOpenError, NamesTheFile) {
  EXPECT_STREQ(TAviOpenError("c.avi").what(),
               "Cannot open the file \"c.avi\". Probably file is busy.");
}

} // namespace
} // namespace vis
