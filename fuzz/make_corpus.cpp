// Writes the seed corpus of the fuzz targets with our own writers:
//   fuzz_corpus OUT
// OUT/bitmap, gif, jpeg and settings get files in the forms our writers make,
// OUT/container a small scene with every path kind and shape in every format version,
// plain and compressed, and OUT/record the plain scene record of every container in
// OUT/container (with those already there), behind its format byte as the record target
// takes it.
#include "base/stream.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "engine/stream_version.h"
#include "images/picture.h"
#include "platform/linux/ini_settings_store.h"
#include "scenefile/container.h"
#include "scenefile/container_writer.h"
#include "scenefile/scene_writer.h"
#include "support/gif_encode.h"
#include "support/jpeg_encode.h"
#include "support/scene_build.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

void Write(const fs::path &path, const Bytes &bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out)
    throw std::runtime_error("cannot write " + path.string());
}

// A file that cannot be opened gives an empty result here, not an exception.
Bytes Read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Each channel is cut to 8 bits before it is shifted, so none spills into the next: (1, 2) gives
// 0x25, 0x6A and 0x57, that is 0x256A57.
uint32_t Pattern(int x, int y) {
  return static_cast<uint32_t>((x * 37 & 0xFF) << 16 | (y * 53 & 0xFF) << 8 |
                               ((x ^ y) * 29 & 0xFF));
}

// Overwrites four bytes in place, lowest first, whatever the host's byte order; b must already
// reach at + 4.
void Put32(Bytes &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// An 8-bit bitmap file as our writer makes it, its rows then stored run-length encoded
// (RLE8: runs of one index, each row ended by 0 0, the picture by 0 1).
Bytes RunLengthEncoded(const Bytes &file, int w, int h) {
  // Bytes 10 to 13 hold the offset of the pixel data; the headers and palette before it are copied
  // unchanged.
  const uint32_t offBits = file[10] | file[11] << 8 | file[12] << 16 | file[13] << 24;
  // Stored rows are padded to four bytes, so 13 pixels take 16; the padding is skipped and never
  // encoded.
  const size_t stride = (static_cast<size_t>(w) + 3) / 4 * 4;
  Bytes out(file.begin(), file.begin() + offBits);
  for (int y = 0; y < h; ++y) {
    const uint8_t *row = file.data() + offBits + stride * y;
    for (int x = 0; x < w;) {
      // A run starts at 1 and stops at 255 because its count is one byte, and a count of 0 would
      // be read as an escape.
      int run = 1;
      while (x + run < w && run < 255 && row[x + run] == row[x])
        ++run;
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(row[x]);
      x += run;
    }
    out.push_back(0);
    // The last row gets 0 1 in place of 0 0, not after it.
    out.push_back(y + 1 == h ? 1 : 0);
  }
  // The sizes are known only once all rows are encoded: the whole file's at offset 2, the pixel
  // data's at 34. Without the new compression value at 30 a reader would take the runs for raw
  // pixels.
  Put32(out, 2, static_cast<uint32_t>(out.size()));
  Put32(out, 30, 1); // BI_RLE8
  Put32(out, 34, static_cast<uint32_t>(out.size() - offBits));
  return out;
}

void Bitmaps(const fs::path &dir) {
  const struct {
    const char *name;
    vis::TPixelFormat format;
  } formats[] = {
      {"1bit", vis::TPixelFormat::pf1bit},   {"4bit", vis::TPixelFormat::pf4bit},
      {"8bit", vis::TPixelFormat::pf8bit},   {"15bit", vis::TPixelFormat::pf15bit},
      {"16bit", vis::TPixelFormat::pf16bit}, {"24bit", vis::TPixelFormat::pf24bit},
      {"32bit", vis::TPixelFormat::pf32bit},
  };
  // At 13 pixels a row needs 2 bytes in 1 bit, 7 in 4 bits, 13 in 8 bits and 39 in 24 bits, none a
  // multiple of four.
  constexpr int kW = 13, kH = 7; // rows that need padding
  for (const auto &f : formats) {
    vis::TBitmap b;
    b.SetSize(kW, kH);
    // The 8-bit picture uses coarse blocks and two bits per channel, which leaves few colours and
    // gives the run-length copy real runs: row 0 is 0x000000 for eight pixels, 0x400000 for four
    // and 0x400040 for one.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        b.Scanline(y)[x] = f.format == vis::TPixelFormat::pf8bit ? Pattern(x / 4, y / 2) & 0xC0C0C0
                                                                 : Pattern(x, y);
    b.SetPixelFormat(f.format);
    const Bytes file = b.SaveToBitmapFile();
    Write(dir / (std::string(f.name) + ".bmp"), file);
    if (f.format == vis::TPixelFormat::pf8bit)
      Write(dir / "8bit-rle.bmp", RunLengthEncoded(file, kW, kH));
  }
}

void Gifs(const fs::path &dir) {
  using vis::test::GifFrameSetup;
  const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // Makes diagonal stripes of indices 0 to 3, which is why every colour table used here has four
  // entries; shift moves the stripes so that frames differ.
  auto indices = [](int w, int h, int shift) {
    std::vector<uint8_t> v;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        v.push_back(static_cast<uint8_t>((x + y + shift) & 3));
    return v;
  };
  Write(dir / "still.gif", vis::test::EncodeGif(8, 6, palette, {{0, 0, 8, 6, indices(8, 6, 0)}}));
  // Nine rows give each of the four interlace passes something to do: rows 0 and 8, then 4, then 2
  // and 6, then the odd ones.
  GifFrameSetup interlaced{0, 0, 8, 9, indices(8, 9, 1), true};
  Write(dir / "interlaced.gif", vis::test::EncodeGif(8, 9, palette, {interlaced}));
  // An animation that uses every disposal, a transparent colour and a local table.
  std::vector<GifFrameSetup> frames;
  for (int d = 0; d < 4; ++d) {
    // Each frame sits one pixel further right and down, so it overlaps the one before and disposal
    // shows; the last covers columns 3 to 7 and rows 3 to 6, inside 10 x 8.
    GifFrameSetup f{d, d, 5, 4, indices(5, 4, d)};
    f.control = true;
    f.delay = 10 * d;
    f.disposal = d;
    f.transparent = d == 1 ? 2 : NO_TRANSPARENT_COLOR;
    if (d == 3)
      f.localMap = {0xFFFFFF, 0x808080, 0x404040, 0xC0C0C0};
    frames.push_back(f);
  }
  Write(dir / "animation.gif", vis::test::EncodeGif(10, 8, palette, frames));
  Write(dir / "no-global-table.gif",
        vis::test::EncodeGif(4, 4, {}, {{0, 0, 4, 4, indices(4, 4, 0), false, palette}}));
}

// The first byte is the target's decoder settings (0: full colour, accurate, dithered).
void Jpegs(const fs::path &dir) {
  // The settings byte is split as the JPEG target does it: 4 gives colour mode 1 and transform 1,
  // while 0x40 turns option 1 on and, being 64, also gives colour mode 1 and dither mode 1.
  const struct {
    const char *name;
    int w, h, quality;
    uint8_t settings;
    bool huge; // the frame header claims 60000 x 60000
  } cases[] = {
      {"small", 16, 16, 75, 0, false},
      {"odd-size-low-quality", 13, 11, 20, 1, false},
      {"wide-256-colours-fast", 40, 8, 90, 4, false},
      {"grayscale-option", 24, 24, 75, 0x40, false},
      // The two-pass quantiser would keep the whole claimed picture.
      {"huge-256-colours", 16, 16, 75, 1, true},
  };
  for (const auto &c : cases) {
    Bytes file = {c.settings};
    Bytes jpeg = vis::test::EncodeJpeg(c.w, c.h, Pattern, c.quality, {"seed"});
    // Only the claimed size changes; the compressed data stays that of a 16 x 16 picture, so the
    // seed remains small.
    if (c.huge)
      vis::test::ClaimJpegSize(jpeg, 60000, 60000);
    file.insert(file.end(), jpeg.begin(), jpeg.end());
    Write(dir / (std::string(c.name) + ".jpg"), file);
  }
}

void Settings(const fs::path &dir) {
  vis::TIniDocument doc;
  auto &fish = doc.FindOrAdd("SOFTWARE\\Orvantic\\Screen Savers\\Fish");
  fish.Values = {{"Timer Interval", vis::TSettingsValue::String("40")},
                 {"Play Sound", vis::TSettingsValue::String("10")},
                 {"CRC Checked", vis::TSettingsValue::String("1")}};
  // The names and values here hold what an INI writer has to escape: brackets, a percent sign, a
  // tab, quotes, a closing backslash, a line break and a control character.
  auto &odd = doc.FindOrAdd("SOFTWARE\\Orvantic\\Screen Savers\\[odd] 100%\tname");
  odd.Values = {{"ScreenSaveUsePassword", vis::TSettingsValue::Int(1)},
                {"Quoted \"name\"\\", vis::TSettingsValue::String("line\none\x01")},
                {"Negative", vis::TSettingsValue::Int(-1)}};
  const std::string text = vis::FormatIniSettings(doc);
  Write(dir / "settings.ini", Bytes(text.begin(), text.end()));
}

// A scene for a 64 x 48 screen: a still picture, a bounce, a line with shapes, and the
// three effects, over a painted background.
void SmallScenes(const fs::path &dir) {
  using namespace vis;
  TKinetorama k;
  k.TimerInterval = 40;
  k.LoopLength = 20;
  k.BackgroundMode = 2;
  k.BackgroundFillColor1 = TColor(0xFFC080);
  k.BackgroundFillColor2 = TColor(0x402000);
  // Returns a reference, so that the angle and effect values set by the callers land in the stored
  // step and not in a copy.
  auto step = [](TSprite & s, int32_t kind, double l, double t, double r, double b) -> auto & {
    TMovingStep &st = test::AddAreaStep(s.Moving(), kind, l, t, r, b);
    st.StartX = l;
    st.StartY = t;
    st.Duration = -1;
    st.SpeedStart = st.SpeedEnd = 3;
    return st;
  };
  auto shape = [](TSprite &s, int32_t kind) {
    TFrame &f = s.AddFrame();
    f.Kind = kind;
    f.Width = 9;
    f.Height = 7;
    f.Duration = 2;
    f.ShapeFillColor1 = TColor(0x2080E0);
    f.ShapeBorderWidth = 1;
    // The line runs to the last pixel of the 9 x 7 box, (8, 6); the fields are filled alike for
    // every kind.
    f.LineStart = {1, 1};
    f.LineEnd = {8, 6};
  };
  TSprite &still = test::AppendSprite(k);
  test::AddSolidFrame(still, 6, 5, 0x00FF00).PictureStored = true;
  step(still, skPause, 20, 20, 20, 20);
  TSprite &bounce = test::AppendSprite(k);
  test::AddSolidFrame(bounce, 4, 4, 0xFF0000).PictureStored = true;
  // The area stops at 60 x 44, which leaves room for the 4 x 4 picture within 64 x 48.
  step(bounce, skBounce, 0, 0, 60, 44).Angle = 35;
  TSprite &line = test::AppendSprite(k);
  shape(line, fkRectangle);
  shape(line, fkEllipse);
  shape(line, fkLine);
  step(line, skLine, -10, 40, 70, 5);
  for (int32_t kind : {skScatter, skStream, skBurst}) {
    TSprite &effect = test::AppendSprite(k);
    shape(effect, fkEllipse);
    // The effect area reaches five pixels past the screen on every side.
    TMovingStep &e = step(effect, kind, -5, -5, 69, 53);
    e.EffectCount = 5;
    e.EffectDelay = 3;
  }
  // One scene is written in all 16 versions, and from 8 on also compressed, which makes 25 files;
  // both forms of a version wrap the same record.
  for (int32_t v = 1; v <= 16; ++v) {
    const Bytes record = WriteSceneRecord(k, v);
    const std::string name = "small-format" + std::to_string(v);
    Write(dir / (name + ".kin"), WriteContainer(record, ContainerOptions(v, false)));
    if (v >= 8)
      Write(dir / (name + "-compressed.kin"), WriteContainer(record, ContainerOptions(v, true)));
  }
}

// The plain record of a container, as the record target takes it.
void Record(const fs::path &dir, const fs::path &container) {
  const Bytes bytes = Read(container);
  vis::TSpanStream stream(bytes);
  Bytes seed;
  // The callback gets the container's content as a plain stream, so compressed and plain files
  // give seeds of the same form. The version is read while the load runs and stored less one:
  // version 16 becomes byte 15.
  const vis::ContainerLoad load = vis::LoadContainer(stream, [&](vis::TStream &plain) {
    seed.assign(1, static_cast<uint8_t>(vis::StreamVersion() - 1));
    const size_t at = seed.size();
    // The buffer must grow before the read, which fills it directly behind the format byte.
    seed.resize(at + static_cast<size_t>(plain.Remaining()));
    plain.Read(seed.data() + at, seed.size() - at);
  });
  // A failed load is reported in the result; throwing here ends the whole run, even for a
  // container that was already in the folder.
  if (load.LoadFailed)
    throw std::runtime_error(container.string() + ": " + load.Cause);
  Write(dir / (container.stem().string() + ".record"), seed);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_corpus OUT\n");
    return 2;
  }
  // Any exception from the writers ends in exit code 1, apart from 2 for wrong usage; files
  // written before it stay.
  try {
    const fs::path out = argv[1];
    Bitmaps(out / "bitmap");
    Gifs(out / "gif");
    Jpegs(out / "jpeg");
    Settings(out / "settings");
    // The scenes must be written before the loop below, which lists their folder; the records go
    // to another folder, so the listing does not change under it.
    SmallScenes(out / "container");
    for (const auto &e : fs::directory_iterator(out / "container"))
      Record(out / "record", e.path());
  } catch (const std::exception &e) {
    std::fprintf(stderr, "fuzz_corpus: %s\n", e.what());
    return 1;
  }
  return 0;
}
