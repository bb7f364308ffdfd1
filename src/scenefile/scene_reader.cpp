// Reader of the scene record. The record grew by appending, so its order in the
// file is not the order of the scene's fields.
#include "scenefile/scene_reader.h"

#include "base/byte_reader.h"
#include "engine/kinetorama.h"
#include "engine/sprite.h"
#include "host/free_resources.h"
#include "motion/audio_file.h"
#include "scenefile/byte_capture.h"
#include "scenefile/counted_items.h"
#include "scenefile/stream_version.h"

namespace vis {

namespace {
// Below this percentage of free system resources no further sprite is read.
constexpr int32_t kSpriteReadingThreshold = 15;

void ReadList(ByteReader &r, std::vector<AnsiString> &list) {
  list.clear();
  r.StringList(list);
}

void ReadSprite(TKinetorama &scene, TStream &stream) {
  scene.Sprites.push_back(scene.CreateSprite());
  scene.Sprites.back()->LoadFromStream(stream);
}

// Authoring-tool fields that playback does not use.
struct TUnused {
  AnsiString Text;
  std::vector<AnsiString> List;
  uint8_t Byte = 0;
  int32_t Int = 0;
};

void ReadBackgroundPicture(ByteReader &r, TKinetorama &s) {
  int32_t size = 0;
  r.Int32(size);
  std::vector<uint8_t> file;
  if (size > 0) {
    file = r.ExactBlock(static_cast<size_t>(size));
    s.BackgroundPicture.LoadFromBitmapFile(file);
  }
  if (s.KeepStoredBlocks)
    s.Stored.Background = std::move(file);
}

void ReadDialogTexts(ByteReader &r, TKinetorama &s, int32_t v) {
  const bool keep = s.KeepStoredBlocks;
  TUnused u;
  TByteCapture before(r.Stream(), keep);
  r.Int32(u.Int);
  ReadList(r, u.List);
  r.Byte(u.Byte);
  r.CountedString(u.Text);
  r.Int32(u.Int);
  s.Stored.BeforeDialog = before.Take();

  r.CountedString(s.DialogCaption);
  r.CountedString(s.SpeedLabel);
  ReadList(r, s.DialogLines1);
  r.CountedString(s.SupportLabel);
  r.CountedString(s.SupportAddress);
  ReadList(r, s.DialogLines2);
  r.Flag(s.ShowGoButton);
  r.Flag(s.ShowAboutButton);
  TByteCapture dialogByte(r.Stream(), keep);
  r.Byte(u.Byte);
  s.Stored.DialogByte = dialogByte.Take();
  r.CountedString(s.DialogFont);
  r.Int32(s.DialogFontSize);

  r.CountedString(s.AboutCaption);
  ReadList(r, s.AboutLines1);
  r.CountedString(s.AboutLabel);
  r.CountedString(s.AboutAddress);
  ReadList(r, s.AboutLines2);
  r.Flag(s.AboutShowGoButton);
  r.CountedString(s.AboutFont);
  r.Int32(s.AboutFontSize);
  if (v > 3)
    r.Flag(s.ShowAboutOnExit);

  TByteCapture after(r.Stream(), keep);
  r.CountedString(u.Text);
  ReadList(r, u.List);
  r.CountedString(u.Text);
  r.CountedString(u.Text);
  ReadList(r, u.List);
  r.Byte(u.Byte);
  r.CountedString(u.Text);
  r.CountedString(u.Text);
  r.CountedString(u.Text);
  r.Int32(u.Int);
  r.Byte(u.Byte);
  r.Byte(u.Byte);
  s.Stored.AfterAbout = after.Take();
}

void ReadBackgroundShape(ByteReader &r, TKinetorama &s) {
  r.Byte(s.SpareFlag);
  r.Int32(s.SpareValue);
  r.Int32(s.BackgroundGradientStyle);
  r.Color(s.BackgroundColor);
  r.Int32(s.BackgroundGradientAngle);
  r.Int32(s.BackgroundBevelStyle);
  r.Int32(s.BackgroundBevelWidth);
  r.Color(s.BackgroundBevelLightColor);
  r.Color(s.BackgroundBevelShadowColor);
  r.Int32(s.BackgroundBorderWidth);
  r.Color(s.BackgroundBorderColor);
  r.Int32(s.BackgroundCornerRadius);
}
} // namespace

void LoadSceneRecord(TKinetorama &s, TStream &stream) {
  const int32_t v = StreamVersion();
  const bool keep = s.KeepStoredBlocks;
  ByteReader r(stream);
  TUnused u;

  // The oldest formats store their sprites first, whatever the host asked for.
  if (v <= 2)
    ReadCountedItems(r, [&] { ReadSprite(s, stream); });

  r.Int32(s.TimerInterval);
  ReadBackgroundPicture(r, s);
  r.Int32(s.LoopLength);
  r.Int32(s.BackgroundMode);
  r.CountedString(s.BackgroundName);
  r.Color(s.BackgroundFillColor2);
  r.Color(s.BackgroundFillColor1);
  r.Int32(s.BackgroundPlacement);

  s.AudioFiles.clear();
  ReadCountedItems(r, [&] {
    s.AudioFiles.push_back(std::make_unique<TAudioFile>());
    s.AudioFiles.back()->KeepStoredData = keep;
    s.AudioFiles.back()->LoadFromStream(stream);
  });

  TByteCapture afterSounds(stream, keep);
  r.CountedString(u.Text);
  s.Stored.AfterSounds = afterSounds.Take();
  if (v > 1)
    ReadDialogTexts(r, s, v);
  if (v > 4)
    r.CountedString(s.SceneName);
  if (v > 5) {
    TByteCapture group(stream, keep);
    r.Int32(u.Int);
    r.Int32(u.Int);
    s.Stored.AfterSceneName = group.Take();
  }
  if (v > 9) {
    TByteCapture group(stream, keep);
    r.Byte(u.Byte);
    r.Int32(u.Int);
    r.Int32(u.Int);
    r.Byte(u.Byte);
    r.Int32(u.Int);
    s.Stored.AfterSceneName2 = group.Take();
  }
  if (v > 2) {
    TByteCapture group(stream, keep);
    r.Int32(u.Int);
    r.Int32(u.Int);
    for (int i = 0; i < 4; ++i)
      r.Byte(u.Byte);
    s.Stored.BeforeLoopLimit = group.Take();
  }
  if (v > 10) {
    r.Int32(s.LoopLimit);
    r.Flag(s.CloseAfterLoops);
  }
  if (v > 13)
    ReadBackgroundShape(r, s);
  if (v == 14) {
    int32_t extra = 0;
    r.Int32(extra);
    TByteCapture block(stream, keep);
    r.Skip(extra);
    s.Stored.Format14Block = block.Take();
  }

  if (v > 2 && s.LoadSprites) {
    s.Sprites.clear();
    int32_t count = 0;
    r.Int32(count);
    for (int32_t i = 0; i < count && !r.AtEnd(); ++i) {
      // Short of system resources the scene plays with the sprites read so far.
      if (FreeResourcesPercent() < kSpriteReadingThreshold)
        break;
      ReadSprite(s, stream);
    }
  }
}

void TKinetorama::LoadFromStream(TStream &stream) {
  LoadSceneRecord(*this, stream);
}

} // namespace vis
