#include "scenefile/scene_writer.h"

#include "base/stream.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/sprite.h"
#include "motion/audio_file.h"
#include "motion/moving.h"
#include "motion/moving_step.h"
#include "motion/start_and_finish.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace vis {

namespace {
// The bitmap file of a frame's stored picture. A loaded frame may keep its pixels only in
// Image (a copy of Picture); Picture still knows the stored format and palette.
std::vector<uint8_t> StoredPictureFile(const TFrame &f) {
  if (f.Picture && !f.Picture->Empty())
    return f.Picture->SaveToBitmapFile();
  if (!f.Picture || !f.Image || f.Image->Empty())
    return {};
  TBitmap copy;
  copy.Assign(*f.Image);
  copy.SetPixelFormat(f.Picture->PixelFormat());
  copy.SetPalette(f.Picture->Palette());
  return copy.SaveToBitmapFile();
}
} // namespace

namespace {
void Count(ByteWriter &w, size_t n) {
  w.Int32(static_cast<int32_t>(n));
}

void ParamGroup(ByteWriter &w, const TParamGroup &g) {
  w.CountedString(g.Text1);
  w.CountedString(g.Text2);
  w.CountedString(g.Text3);
  w.Bytes(g.Data);
}

void Point(ByteWriter &w, const TPoint &p) {
  w.Int32(p.X);
  w.Int32(p.Y);
}

// A kept group goes out as it was read; otherwise write() gives its empty encoding.
template <class Write> void Group(ByteWriter &w, const TStoredBytes &kept, Write &&write) {
  if (kept)
    w.Bytes(*kept);
  else
    write();
}

std::vector<uint8_t> SoundData(const TAudioFile &audio) {
  if (audio.StoredData)
    return *audio.StoredData;
  std::error_code ec;
  if (audio.FileName.empty() || !std::filesystem::is_regular_file(audio.FileName, ec))
    return {};
  return ReadWholeFile(audio.FileName);
}
} // namespace

TSceneWriter::TSceneWriter(int32_t version) : v_(version) {
  if (version < 1 || version > 16)
    throw std::invalid_argument("format versions run from 1 to 16, not " + std::to_string(version));
}

void TSceneWriter::BitmapBlock(const std::vector<uint8_t> &file) {
  Count(out_, file.size());
  out_.Bytes(file);
}

void TSceneWriter::Scene(const TKinetorama &s) {
  auto &w = out_;
  if (v_ <= 2) {
    Count(w, s.Sprites.size());
    for (const auto &sprite : s.Sprites)
      Sprite(*sprite);
  }
  w.Int32(s.TimerInterval);
  // Saving may restore a released picture; its content stays as it is.
  auto &background = const_cast<TBitmap &>(s.BackgroundPicture);
  if (s.Stored.Background)
    BitmapBlock(*s.Stored.Background);
  else
    BitmapBlock(background.Empty() ? std::vector<uint8_t>{} : background.SaveToBitmapFile());
  w.Int32(s.LoopLength);
  w.Int32(s.BackgroundMode);
  w.CountedString(s.BackgroundName);
  w.Color(s.BackgroundFillColor2);
  w.Color(s.BackgroundFillColor1);
  w.Int32(s.BackgroundPlacement);
  Count(w, s.AudioFiles.size());
  for (const auto &audio : s.AudioFiles)
    Audio(*audio);
  const TStoredSceneBlocks &kept = s.Stored;
  Group(w, kept.AfterSounds, [&] { w.CountedString(""); });
  if (v_ > 1) {
    Group(w, kept.BeforeDialog, [&] {
      w.Int32(0);
      w.StringList({});
      w.Byte(0);
      w.CountedString("");
      w.Int32(0);
    });

    w.CountedString(s.DialogCaption);
    w.CountedString(s.SpeedLabel);
    w.StringList(s.DialogLines1);
    w.CountedString(s.SupportLabel);
    w.CountedString(s.SupportAddress);
    w.StringList(s.DialogLines2);
    w.Flag(s.ShowGoButton);
    w.Flag(s.ShowAboutButton);
    Group(w, kept.DialogByte, [&] { w.Byte(0); });
    w.CountedString(s.DialogFont);
    w.Int32(s.DialogFontSize);

    w.CountedString(s.AboutCaption);
    w.StringList(s.AboutLines1);
    w.CountedString(s.AboutLabel);
    w.CountedString(s.AboutAddress);
    w.StringList(s.AboutLines2);
    w.Flag(s.AboutShowGoButton);
    w.CountedString(s.AboutFont);
    w.Int32(s.AboutFontSize);
    if (v_ > 3)
      w.Flag(s.ShowAboutOnExit);

    Group(w, kept.AfterAbout, [&] {
      w.CountedString("");
      w.StringList({});
      w.CountedString("");
      w.CountedString("");
      w.StringList({});
      w.Byte(0);
      w.CountedString("");
      w.CountedString("");
      w.CountedString("");
      w.Int32(0);
      w.Byte(0);
      w.Byte(0);
    });
  }
  if (v_ > 4)
    w.CountedString(s.SceneName);
  if (v_ > 5)
    Group(w, kept.AfterSceneName, [&] {
      w.Int32(0);
      w.Int32(0);
    });
  if (v_ > 9)
    Group(w, kept.AfterSceneName2, [&] {
      w.Byte(0);
      w.Int32(0);
      w.Int32(0);
      w.Byte(0);
      w.Int32(0);
    });
  if (v_ > 2)
    Group(w, kept.BeforeLoopLimit, [&] {
      w.Int32(0);
      w.Int32(0);
      for (int i = 0; i < 4; ++i)
        w.Byte(0);
    });
  if (v_ > 10) {
    w.Int32(s.LoopLimit);
    w.Flag(s.CloseAfterLoops);
  }
  if (v_ > 13) {
    w.Byte(s.SpareFlag);
    w.Int32(s.SpareValue);
    w.Int32(s.BackgroundGradientStyle);
    w.Color(s.BackgroundColor);
    w.Int32(s.BackgroundGradientAngle);
    w.Int32(s.BackgroundBevelStyle);
    w.Int32(s.BackgroundBevelWidth);
    w.Color(s.BackgroundBevelLightColor);
    w.Color(s.BackgroundBevelShadowColor);
    w.Int32(s.BackgroundBorderWidth);
    w.Color(s.BackgroundBorderColor);
    w.Int32(s.BackgroundCornerRadius);
  }
  if (v_ == 14) { // the extra block of that format, empty unless kept
    const std::vector<uint8_t> none;
    const auto &block = kept.Format14Block ? *kept.Format14Block : none;
    Count(w, block.size());
    w.Bytes(block);
  }
  if (v_ > 2) {
    Count(w, s.Sprites.size());
    for (const auto &sprite : s.Sprites)
      Sprite(*sprite);
  }
}

void TSceneWriter::Sprite(const TSprite &sprite) {
  auto &w = out_;
  Count(w, sprite.Windows().size());
  for (const auto &window : sprite.Windows()) {
    w.Int32(window->StartTick);
    w.Int32(window->FinishTick);
  }
  Count(w, sprite.Frames().size());
  for (const auto &frame : sprite.Frames())
    Frame(*frame);
  Motion(sprite.Moving());
  if (v_ > 2)
    w.Flag(sprite.KeepMotion);
  if (v_ > 3)
    w.Byte(sprite.Mark);
  if (v_ > 13)
    w.CountedString(sprite.Name);
}

void TSceneWriter::Frame(const TFrame &f) {
  auto &w = out_;
  const TStoredFrameBlocks &kept = f.Stored;
  const auto &media = kept.Media ? *kept.Media : f.MediaData;
  const bool mediaBlock = v_ > 14 && f.HasMedia && !media.empty();
  if (v_ > 14) {
    w.Flag(f.HasMedia);
    w.Int32(f.MediaFormat);
    if (f.HasMedia) {
      Count(w, media.size());
      w.Bytes(media);
    }
  }
  if (kept.Bitmap) {
    BitmapBlock(*kept.Bitmap);
  } else {
    BitmapBlock(!mediaBlock && f.PictureStored ? StoredPictureFile(f) : std::vector<uint8_t>{});
  }

  w.CountedString(f.FileName);
  w.Int32(f.Duration);
  w.Flag(f.UseKeyColor);
  w.Color(f.KeyColor);
  // The authoring copy of the picture: empty unless kept.
  BitmapBlock(kept.AuthoringBitmap ? *kept.AuthoringBitmap : std::vector<uint8_t>{});
  w.Int32(f.Kind);
  w.CountedString(f.Text);
  w.Byte(f.FontCharset);
  w.Color(f.FontColor);
  w.Int32(f.FontHeight);
  w.CountedString(f.FontName);
  w.Byte(f.FontPitch);
  w.Byte(f.FontStyle);
  w.Color(f.TextBackColor);
  w.Int32(f.TextEffect);
  w.Int32(f.ShadowDistance);
  w.Int32(f.ShadowPosition);
  w.Color(f.ShadowColor);
  w.Int32(f.ExtrudeDepth);
  w.Int32(f.ExtrudeAngle);
  w.Color(f.ExtrudeColor);
  if (v_ >= 9) {
    w.Int32(f.TransparentX);
    w.Int32(f.TransparentY);
  }
  if (v_ == 12) {
    std::vector<uint8_t> block(1212, 0);
    if (kept.Format12Block)
      std::copy_n(kept.Format12Block->begin(), std::min(block.size(), kept.Format12Block->size()),
                  block.begin());
    w.Bytes(block);
  }
  if (v_ > 12) {
    ParamGroup(w, f.ParamGroup1);
    ParamGroup(w, f.ParamGroup2);
    w.Int32(f.SpareValue);
    w.Byte(f.SpareFlag);
    w.Byte(kept.UnusedByte);
    w.Int32(f.ShapeGradientStyle);
    w.Color(f.ShapeFillColor2);
    w.Color(f.ShapeFillColor1);
    w.Color(f.ShapeBackColor);
    w.Int32(f.ShapeGradientAngle);
    w.Int32(f.ShapeBevelStyle);
    w.Int32(f.ShapeBevelWidth);
    w.Color(f.ShapeBevelLightColor);
    w.Color(f.ShapeBevelShadowColor);
    w.Int32(f.ShapeBorderWidth);
    w.Color(f.ShapeBorderColor);
    w.Int32(f.ShapeCornerRadius);
    Point(w, f.LineStart);
    Point(w, f.LineEnd);
  }
  if (v_ > 13) {
    w.Int32(f.Width);
    w.Int32(f.Height);
  }
}

void TSceneWriter::Motion(const TMoving &m) {
  auto &w = out_;
  Count(w, m.Steps.size());
  for (const auto &step : m.Steps)
    Step(*step);
  w.Int32(m.LastLoop);
  if (v_ > 1) {
    w.Flag(m.PixelCoords);
    w.Flag(m.PixelSpeed);
  }
  if (v_ > 5) {
    w.Flag(m.HotSpotInPercent);
    w.Int32(m.HotSpotX);
    w.Int32(m.HotSpotY);
    w.Flag(m.FitToScene);
  }
  if (v_ > 6)
    w.Flag(m.KeepAspect);
}

void TSceneWriter::Step(const TMovingStep &s) {
  auto &w = out_;
  w.Int32(s.Kind);
  w.Real(s.AreaLeft);
  w.Real(s.AreaTop);
  w.Real(s.AreaRight);
  w.Real(s.AreaBottom);
  w.Real(s.StartX);
  w.Real(s.StartY);
  w.Int32(s.Angle);
  w.Real(s.SpeedStart);
  w.Real(s.SpeedEnd);
  w.Real(s.ScaleXStart);
  w.Real(s.ScaleXEnd);
  if (v_ >= 13) {
    w.Real(s.ScaleYStart);
    w.Real(s.ScaleYEnd);
  }
  w.Int32(s.Duration);
  w.Int32(s.EffectCount);
  w.Real(s.SpareReal);
  if (v_ > 9)
    w.Int32(s.EffectAngle);
  w.Flag(s.HideSprite);
  w.Int32(s.EffectDelay);
  if (v_ > 12) {
    w.Int32(s.PercentStart);
    w.Int32(s.PercentEnd);
    w.Byte(s.SpareFlag);
    w.Int32(s.ParamAStart);
    w.Int32(s.ParamAEnd);
    w.Int32(s.ParamDStart);
    w.Int32(s.ParamDEnd);
    w.Int32(s.ParamBStart);
    w.Int32(s.ParamCStart);
    w.Int32(s.ParamBEnd);
    w.Int32(s.ParamCEnd);
    w.Color(s.ColorStart);
    w.Color(s.ColorEnd);
  }
}

void TSceneWriter::Audio(const TAudioFile &a) {
  auto &w = out_;
  // A sound read from a record keeps its stored name; FileName may be the copy's path.
  w.CountedString(a.StoredName.empty() ? a.FileName : a.StoredName);
  w.Byte(a.DeviceType);
  const auto data = SoundData(a);
  Count(w, data.size());
  w.Bytes(data);
  Count(w, a.Items.size());
  for (const auto &item : a.Items) {
    w.Int32(item->StartTick);
    w.Int32(item->StopTick);
    w.Flag(item->StopAtTick);
  }
}

std::vector<uint8_t> WriteSceneRecord(const TKinetorama &scene, int32_t version) {
  TSceneWriter writer(version);
  writer.Scene(scene);
  return writer.Take();
}

} // namespace vis
