// Edge cases of the record readers: short streams, empty and hostile blocks, media,
// resources, sounds, sprites left out or marked.
#include "base/errors.h"
#include "base/temp_files.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/moving.h"
#include "engine/sprite.h"
#include "record_fixtures.h"
#include "scenefile/scene_writer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vis {
namespace {

using namespace vis::testing;

// Gives a scene small enough for byte offsets to be counted by hand. Its interval of 33 differs
// from the default 50, so a test can tell a loaded value from an untouched one.
std::unique_ptr<TKinetorama> SceneWithSprites(int count) {
  auto scene = std::make_unique<TKinetorama>();
  scene->TimerInterval = 33;
  scene->BackgroundPicture.FreeImage(); // written as a block of size 0
  for (int i = 0; i < count; ++i) {
    int32_t index = 0;
    TFrame &f = scene->AddSprite(index).AddFrame();
    f.Kind = fkDrawing;
    f.Width = 2;
    f.Height = 2;
  }
  return scene;
}

// The tail of a format 16 frame record (rows 3 to 10) for a frame without text.
void FrameTail16(ByteWriter &w, int32_t width, int32_t height) {
  // The caller must already have written the media flag, format and size, any media data and the
  // bitmap block. The order and widths of these writes are the record layout, so a field added or
  // dropped here shifts everything after it.
  w.CountedString("");
  w.Int32(4);
  w.Byte(0);
  w.Int32(0);
  w.Int32(0); // authoring bitmap
  w.Int32(fkPicture);
  w.CountedString("");
  w.Byte(0);
  w.Int32(0);
  w.Int32(0);
  w.CountedString("");
  w.Byte(0);
  w.Byte(0);
  for (int i = 0; i < 8; ++i)
    w.Int32(0); // TextBackColor to ExtrudeColor
  w.Int32(0);   // TransparentX
  w.Int32(0);   // TransparentY
  // Two parameter groups follow, each with three empty strings and a zeroed data block.
  for (int group = 0; group < 2; ++group) {
    w.CountedString("");
    w.CountedString("");
    w.CountedString("");
    w.Bytes(std::vector<uint8_t>(TParamGroup::DataSize, 0));
  }
  w.Int32(0);
  w.Byte(0);
  w.Byte(0);
  for (int i = 0; i < 16; ++i)
    w.Int32(0); // shape fields and line points
  w.Int32(width);
  w.Int32(height);
}

void ReadFrame(TFrame &f, const Bytes &bytes, int32_t v = 16) {
  // The scope restores the newest version even when the load throws, so a failing case does not
  // affect the next one.
  VersionScope version(v);
  TSpanStream stream(bytes);
  f.LoadFromStream(stream, true);
}

TEST(SceneRecordEdges, ShortStreamKeepsTheDefaultsOfMissingFields) {
  const Bytes full = WriteSceneRecord(*SceneWithSprites(0), 16);
  // TimerInterval, an empty background block, LoopLength, then nothing.
  const Bytes cut(full.begin(), full.begin() + 12);
  TKinetorama scene;
  // Set away from its default first, so that the check below can succeed only if loading assigns
  // the field.
  scene.LoopLength = 0;
  ReadScene(scene, cut, 16);
  const TKinetorama fresh;
  EXPECT_EQ(scene.TimerInterval, 33);
  EXPECT_EQ(scene.LoopLength, fresh.LoopLength);
  EXPECT_EQ(scene.BackgroundMode, fresh.BackgroundMode);
  EXPECT_EQ(scene.SceneName, "NONAME");
  EXPECT_EQ(scene.LoopLimit, -1);
  EXPECT_EQ(scene.BackgroundColor, TColor(0xFFFFFF));
  EXPECT_EQ(scene.BackgroundGradientAngle, 90);
  EXPECT_EQ(scene.BackgroundBevelLightColor, TColor(0xC0C0C0));
  EXPECT_EQ(scene.BackgroundBevelShadowColor, TColor(0x808080));
  EXPECT_TRUE(scene.Sprites.empty());
}

TEST(SceneRecordEdges, EveryCutOfARecordLoadsOrFailsWithAReadError) {
  auto src = SceneWithSprites(2);
  src->BackgroundPicture.LoadFromBitmapFile(SolidBitmapFile(2, 2, 0xFFFFFF));
  const Bytes full = WriteSceneRecord(*src, 16);
  // The loop includes the empty stream and the complete record. An exception of another type is
  // not caught here and would fail the test.
  for (size_t n = 0; n <= full.size(); ++n) {
    const Bytes cut(full.begin(), full.begin() + n);
    TKinetorama scene;
    try {
      ReadScene(scene, cut, 16);
    } catch (const TReadError &) {
      // only a cut inside the background block may fail
      EXPECT_GT(n, 4u);
      // The block begins at byte 8, after the interval and the size field. A 2 by 2 bitmap in 24
      // bits takes 54 header bytes and two rows padded to 8, together 70, so only cuts of 5 to 77
      // bytes may fail.
      EXPECT_LT(n, 8 + src->BackgroundPicture.SaveToBitmapFile().size());
    }
  }
}

TEST(SceneRecordEdges, BackgroundBlockOfSizeZeroKeepsTheDefaultPicture) {
  TKinetorama scene;
  ReadScene(scene, WriteSceneRecord(*SceneWithSprites(0), 16), 16);
  // The size of zero leaves the picture that a new scene starts with, rather than emptying it.
  EXPECT_EQ(scene.BackgroundPicture.Width(), 100);
  EXPECT_EQ(scene.BackgroundPicture.Height(), 100);
}

TEST(SceneRecordEdges, BackgroundOf800By600In24BitsIsOneBlockAfterTheInterval) {
  TKinetorama src;
  src.BackgroundPicture.LoadFromBitmapFile(SolidBitmapFile(800, 600, 0x336699));
  const Bytes bytes = WriteSceneRecord(src, 16);
  ASSERT_GT(bytes.size(), 10u);
  EXPECT_EQ(bytes[0], 50); // TimerInterval
  // The size is little-endian: 54 header bytes plus 800 * 600 * 3 bytes of pixels. Rows of 2400
  // bytes need no padding.
  EXPECT_EQ(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24, 1440054);
  EXPECT_EQ(bytes[8], 'B');
  EXPECT_EQ(bytes[9], 'M');
  TKinetorama scene;
  ReadScene(scene, bytes, 16);
  EXPECT_EQ(scene.BackgroundPicture.Width(), 800);
  EXPECT_EQ(scene.BackgroundPicture.Pixels()[0], 0x336699u);
}

TEST(SceneRecordEdges, WithoutSpritesOnlyTheOldestFormatsStillYieldThem) {
  const auto src = SceneWithSprites(2);
  for (int32_t v = 1; v <= 16; ++v) {
    TKinetorama scene;
    scene.LoadSprites = false;
    ReadScene(scene, WriteSceneRecord(*src, v), v);
    // Up to format 2 the sprites are loaded although LoadSprites is false. The interval checked
    // next shows that the rest of the record was read as well.
    EXPECT_EQ(scene.Sprites.size(), v <= 2 ? 2u : 0u) << "format " << v;
    EXPECT_EQ(scene.TimerInterval, 33) << "format " << v;
  }
}

TEST(SceneRecordEdges, SpriteReadingStopsWhenResourcesRunLow) {
  const Bytes bytes = WriteSceneRecord(*SceneWithSprites(3), 16);
  int calls = 0;
  // The first two readings report 50 percent and later ones 14, so reading ends after the second
  // sprite. The count relies on how often loading takes a reading: an additional one would bring
  // the 14 forward.
  ResourcesScope resources([&calls] { return ++calls <= 2 ? 50 : 14; });
  TKinetorama scene;
  ReadScene(scene, bytes, 16);
  EXPECT_EQ(scene.Sprites.size(), 2u);
}

TEST(SceneRecordEdges, RemoveMarkedSpritesDropsMarkOneAndKeepsTheRest) {
  TKinetorama scene;
  int32_t index = 0;
  // Only the third and fourth sprites, with marks 2 and 0, may stay. Their names identify them
  // after the list has closed up.
  for (uint8_t mark : {1, 1, 2, 0, 1}) {
    TSprite &s = scene.AddSprite(index);
    s.Mark = mark;
  }
  scene.RemoveMarkedSprites();
  ASSERT_EQ(scene.Sprites.size(), 2u);
  EXPECT_EQ(scene.Sprites[0]->Name, "Sprite 3");
  EXPECT_EQ(scene.Sprites[1]->Name, "Sprite 4");
}

TEST(FrameRecordEdges, JpegMediaIsKeptOrReplacedByTheBitmapBlock) {
  const Bytes jpeg = SolidJpeg(16, 8, 255, 0, 0);
  for (bool withBitmap : {false, true}) {
    ByteWriter w;
    w.Byte(1);
    w.Int32(mfJpeg);
    w.Int32(static_cast<int32_t>(jpeg.size()));
    w.Bytes(jpeg);
    const Bytes bitmap = withBitmap ? SolidBitmapFile(4, 2, 0x0000FF) : Bytes{};
    // Without a bitmap the block is still present as a size of 0, and the frame then takes its
    // picture from the JPEG.
    w.Int32(static_cast<int32_t>(bitmap.size()));
    w.Bytes(bitmap);
    FrameTail16(w, 16, 8);
    TFrame f;
    ReadFrame(f, w.Take());
    EXPECT_TRUE(f.PictureStored);
    EXPECT_EQ(f.MediaData, jpeg);
    // The image is restored before its size and pixels are read.
    f.Image->Restore();
    // The differing widths, 4 for the bitmap and 16 for the JPEG, show which source was used.
    // MediaData holds the JPEG in both cases.
    EXPECT_EQ(f.Image->Width(), withBitmap ? 4 : 16);
    const uint32_t pixel = f.Image->Pixels()[0];
    if (withBitmap) {
      EXPECT_EQ(pixel, 0x0000FFu);
    } else {
      EXPECT_GT((pixel >> 16) & 0xFF, 200u); // red, give or take the JPEG's rounding
    }
  }
}

TEST(FrameRecordEdges, StoredBitmapGivesTheFrameItsSize) {
  ByteWriter w;
  w.Byte(0);
  w.Int32(0);
  const Bytes bitmap = SolidBitmapFile(320, 200, 0x00FF00);
  w.Int32(static_cast<int32_t>(bitmap.size()));
  w.Bytes(bitmap);
  FrameTail16(w, 320, 200);
  TFrame f;
  ReadFrame(f, w.Take());
  EXPECT_EQ(f.Width, 320);
  EXPECT_EQ(f.Height, 200);
  EXPECT_FALSE(f.HasTransparentColor); // stored pictures take their key colour when drawn
}

// One malformed block: declared is the size the record claims, while content is what really
// follows, so a larger declared value makes a short block.
struct HostileFrame {
  const char *what;
  int32_t format;
  int32_t declared;
  Bytes content;
  bool media;
};

TEST(FrameRecordEdges, ShortOrDamagedBlocksFailTheLoad) {
  const Bytes jpeg = SolidJpeg(8, 8, 0, 0, 255);
  const Bytes bitmap = SolidBitmapFile(4, 4, 0);
  const HostileFrame cases[] = {
      {"short JPEG", mfJpeg, 1000, Bytes(jpeg.begin(), jpeg.begin() + 10), true},
      {"damaged JPEG", mfJpeg, 6, Bytes{1, 2, 3, 4, 5, 6}, true},
      {"short GIF", mfGif, 500, Bytes{'G', 'I', 'F', '8', '9', 'a'}, true},
      {"damaged GIF", mfGif, 6, Bytes{'G', 'I', 'F', '0', '0', '0'}, true},
      {"short AVI", mfAvi, 100000, Bytes(20, 0), true},
      {"unknown media format", 9, 4, Bytes{0, 0, 0, 0}, true},
      {"huge bitmap", 0, 0x7FFFFFFF, Bytes(bitmap.begin(), bitmap.end()), false},
      {"short bitmap", 0, static_cast<int32_t>(bitmap.size()),
       Bytes(bitmap.begin(), bitmap.begin() + 20), false},
      {"damaged bitmap", 0, 10, Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}, false},
  };
  // Nothing is written after the content, so a reader that believes an excessive size runs into
  // the end of the stream.
  for (const auto &c : cases) {
    ByteWriter w;
    w.Byte(c.media ? 1 : 0);
    w.Int32(c.format);
    w.Int32(c.declared); // the media size, or without media the bitmap block's size
    w.Bytes(c.content);
    TFrame f;
    EXPECT_THROW(ReadFrame(f, w.Take()), TReadError) << c.what;
  }
}

TEST(FrameRecordEdges, HostileRenderedSizeFailsTheLoad) {
  ByteWriter w;
  w.Byte(0);
  w.Int32(0);
  w.Int32(0);
  // A frame of 100000 by 100000 has 10,000,000,000 pixels, more than a 32-bit count can hold.
  FrameTail16(w, 100000, 100000);
  // Kind lies at byte 23: 9 bytes are written above, then 1 + 4 + 1 + 4 + 4 by FrameTail16.
  // Changing the fields before Kind there means changing this offset too.
  Bytes bytes = w.Take();
  // Make it a rectangle frame: Kind sits after the empty name, duration, flag,
  // key colour and the empty authoring bitmap.
  bytes[5 + 4 + 1 + 4 + 1 + 4 + 4] = fkRectangle;
  TFrame f;
  EXPECT_THROW(ReadFrame(f, bytes), TReadError);
}

TEST(SpriteRecordEdges, FrameSkippedForLowResourcesIsDroppedAndReadingGoesOn) {
  TKinetorama src;
  int32_t index = 0;
  TSprite &sprite = src.AddSprite(index);
  TFrame &picture = sprite.AddFrame();
  picture.Kind = fkPicture;
  picture.Picture->LoadFromBitmapFile(SolidBitmapFile(4, 4, 0));
  picture.PictureStored = true;
  TFrame &text = sprite.AddFrame();
  text.Kind = fkDrawing;
  text.Duration = 9;
  sprite.Moving().LastLoop = 5;
  sprite.Name = "After";
  TSceneWriter writer(16);
  writer.Sprite(sprite);
  const Bytes bytes = writer.Take();

  // The sprite is read directly, without the scene's loop. At 11 percent the picture frame is
  // dropped while the drawing frame is still loaded.
  ResourcesScope resources(11);
  TSprite read(src);
  VersionScope version(16);
  TSpanStream stream(bytes);
  read.LoadFromStream(stream);
  ASSERT_EQ(read.Frames().size(), 1u);
  // These values come out right only if the dropped frame's bytes were consumed in full; otherwise
  // every later field would be read from the wrong offset.
  EXPECT_EQ(read.Frames()[0]->Duration, 9);
  EXPECT_EQ(read.Moving().LastLoop, 5);
  EXPECT_EQ(read.Name, "After");
}

// Linux only: stored sounds are copied into the Linux port's private temporary folder.
#if !defined(_WIN32)
TEST(SoundRecordEdges, StoredSoundGoesToATemporaryCopyDeletedWithTheScene) {
  TempFolderScope temp;
  const auto source = temp.base / "source.wav";
  const Bytes data = {'R', 'I', 'F', 'F', 1, 2, 3, 4};
  // The unnamed stream is destroyed at the end of the statement, which closes the file before the
  // scene is written from it.
  std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char *>(data.data()), 8);

  TKinetorama src;
  src.AudioFiles.push_back(std::make_unique<TAudioFile>());
  src.AudioFiles.back()->FileName = source.string();
  src.AudioFiles.back()->AddItem(3, 9, true);
  Bytes bytes = WriteSceneRecord(src, 16);

  // Kept outside the block so that the path can still be checked once the scene is gone.
  std::string copy;
  {
    TKinetorama scene;
    ReadScene(scene, bytes, 16);
    ASSERT_EQ(scene.AudioFiles.size(), 1u);
    const TAudioFile &audio = *scene.AudioFiles[0];
    EXPECT_TRUE(audio.IsTempFile);
    EXPECT_EQ(audio.FileName, temp.folder->PathOf(SoundTempName("source.wav")));
    copy = audio.FileName;
    EXPECT_EQ(ReadWholeFile(copy), data);
    ASSERT_EQ(audio.Items.size(), 1u);
    EXPECT_EQ(audio.Items[0]->StartTick, 3);
    EXPECT_TRUE(audio.Items[0]->StopAtTick);
  }
  EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST(SoundRecordEdges, StoredFolderIsDroppedFromTheCopysName) {
  TempFolderScope temp;
  ByteWriter w;
  // The stored path uses backslashes, and its folder part must be dropped on Linux as well.
  w.CountedString("C:\\sounds\\bell.wav");
  w.Byte(12);
  w.Int32(3);
  w.Bytes(Bytes{7, 8, 9});
  w.Int32(0);
  const Bytes bytes = w.Take();
  TAudioFile audio;
  TSpanStream stream(bytes);
  audio.LoadFromStream(stream);
  EXPECT_EQ(audio.FileName, temp.folder->PathOf(SoundTempName("bell.wav")));
  EXPECT_EQ(ReadWholeFile(audio.FileName), (Bytes{7, 8, 9}));
}

TEST(SoundRecordEdges, ShortSoundDataFailsTheLoad) {
  TempFolderScope temp;
  ByteWriter w;
  w.CountedString("bell.wav");
  w.Byte(12);
  // The record claims 1000 bytes of sound but only three follow.
  w.Int32(1000);
  w.Bytes(Bytes{1, 2, 3});
  const Bytes bytes = w.Take();
  TAudioFile audio;
  TSpanStream stream(bytes);
  EXPECT_THROW(audio.LoadFromStream(stream), TReadError);
}
#endif

TEST(SoundRecordEdges, WithoutATemporaryFolderTheSoundIsSkippedOver) {
  // The folder is a program-wide setting, so it is cleared here rather than assumed to be unset.
  SetTempFolder(nullptr);
  ByteWriter w;
  w.CountedString("bell.wav");
  w.Byte(12);
  w.Int32(3);
  w.Bytes(Bytes{7, 8, 9});
  w.Int32(1); // one schedule entry, still read after the skipped data
  w.Int32(4);
  w.Int32(5);
  w.Byte(1);
  const Bytes bytes = w.Take();
  TAudioFile audio;
  TSpanStream stream(bytes);
  audio.LoadFromStream(stream);
  EXPECT_FALSE(audio.TempCopy.Owns());
  ASSERT_EQ(audio.Items.size(), 1u);
  // A stop tick of 5 is found only if exactly the three sound bytes were passed over.
  EXPECT_EQ(audio.Items[0]->StopTick, 5);
}

} // namespace
} // namespace vis
