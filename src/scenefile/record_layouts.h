// The layout of every scene record, written once: each Describe walks a record's
// fields in stored order with their names and the formats that hold them. Visitors
// give the walk its meaning (reading and writing the bytes, the scene description
// both ways, what a format cannot hold).
//
// A field that a later format added stands under `if (v.Holds(version > N))`: the
// byte visitors take the condition as it is, the description visitors visit every
// field. A plain `if` on the version places a part without gating it (the sprites of
// the oldest formats come first). Kept blocks, skipped bytes and what only one
// direction does with a block are calls of their own.
//
// A visitor V provides, each taking the field's name first:
//   Int32, Byte, Flag, Color, Real, Text, Lines, Point     plain fields
//   KeptByte(name, uint8_t&)        a byte kept for rewriting, unused by playback
//   FixedBytes(name, std::array&)   bytes of a fixed count
//   Group(name, TParamGroup&)       a nested group of fields (DescribeGroup)
//   Object(name, TMoving&)          a nested record
//   List(name, list, add)           a counted list of records; add() appends a new one
//   Sprites(name, scene, first)     the scene's sprites, stored first or last
//   Reset(name, field, value)       an older format's value for a field it lacks
//   Copy(name, field, fromName, from)  the same, taken from another field
//   PictureSize(name, int32_t&)     a size that a stored picture sets as well
//   UnusedGroup(name, kept, layout) fields playback does not read, kept as bytes
//   UnusedBlock(name, kept)         an int32 size and that many bytes, kept without the size
//   FixedBlock(name, kept, size)    a block of a fixed size, kept
//   SkippedBitmap(name, kept)       a bitmap block that playback skips, kept
//   BackgroundBitmap(scene), FrameMedia(frame), FrameBitmap(frame),
//   SoundName(name, sound), SoundData(sound)   the blocks that each direction treats apart
#pragma once
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"
#include "engine/sprite.h"

#include <cstdint>
#include <memory>

namespace vis {

// The size of the authoring parameters that format 12 stores as one block.
inline constexpr size_t kFormat12BlockSize = 1212;

template <class V> void DescribeGroup(V &v, TParamGroup &g) {
  v.Text("Text1", g.Text1);
  v.Text("Text2", g.Text2);
  v.Text("Text3", g.Text3);
  v.FixedBytes("Data", g.Data);
}

template <class V> void Describe(V &v, TStartAndFinish &w, int32_t) {
  v.Int32("StartTick", w.StartTick);
  v.Int32("FinishTick", w.FinishTick);
}

template <class V> void Describe(V &v, TAudioItem &i, int32_t) {
  v.Int32("StartTick", i.StartTick);
  v.Int32("StopTick", i.StopTick);
  v.Flag("StopAtTick", i.StopAtTick);
}

template <class V> void Describe(V &v, TAudioFile &a, int32_t) {
  v.SoundName("FileName", a);
  v.Byte("DeviceType", a.DeviceType);
  v.SoundData(a);
  v.List("Items", a.Items, [&a]() -> TAudioItem & { return a.AddItem(0, 0, false); });
}

template <class V> void Describe(V &v, TMovingStep &s, int32_t version) {
  v.Int32("Kind", s.Kind);
  v.Real("AreaLeft", s.AreaLeft);
  v.Real("AreaTop", s.AreaTop);
  v.Real("AreaRight", s.AreaRight);
  v.Real("AreaBottom", s.AreaBottom);
  v.Real("StartX", s.StartX);
  v.Real("StartY", s.StartY);
  v.Int32("Angle", s.Angle);
  v.Real("SpeedStart", s.SpeedStart);
  v.Real("SpeedEnd", s.SpeedEnd);
  v.Real("ScaleXStart", s.ScaleXStart);
  v.Real("ScaleXEnd", s.ScaleXEnd);
  if (v.Holds(version >= 13)) {
    v.Real("ScaleYStart", s.ScaleYStart);
    v.Real("ScaleYEnd", s.ScaleYEnd);
  } else { // older paths scale both ways alike
    v.Copy("ScaleYStart", s.ScaleYStart, "ScaleXStart", s.ScaleXStart);
    v.Copy("ScaleYEnd", s.ScaleYEnd, "ScaleXEnd", s.ScaleXEnd);
  }
  v.Int32("Duration", s.Duration);
  v.Int32("EffectCount", s.EffectCount);
  v.Real("SpareReal", s.SpareReal);
  if (v.Holds(version > 9))
    v.Int32("EffectAngle", s.EffectAngle);
  v.Flag("HideSprite", s.HideSprite);
  v.Int32("EffectDelay", s.EffectDelay);
  if (v.Holds(version > 12)) {
    v.Int32("PercentStart", s.PercentStart);
    v.Int32("PercentEnd", s.PercentEnd);
    v.Byte("SpareFlag", s.SpareFlag);
    v.Int32("ParamAStart", s.ParamAStart);
    v.Int32("ParamAEnd", s.ParamAEnd);
    v.Int32("ParamDStart", s.ParamDStart);
    v.Int32("ParamDEnd", s.ParamDEnd);
    v.Int32("ParamBStart", s.ParamBStart);
    v.Int32("ParamCStart", s.ParamCStart);
    v.Int32("ParamBEnd", s.ParamBEnd);
    v.Int32("ParamCEnd", s.ParamCEnd);
    v.Color("ColorStart", s.ColorStart);
    v.Color("ColorEnd", s.ColorEnd);
  }
}

template <class V> void Describe(V &v, TMoving &m, int32_t version) {
  v.List("Steps", m.Steps, [&m]() -> TMovingStep & { return m.AddStepItem(); });
  v.Int32("LastLoop", m.LastLoop);
  if (v.Holds(version > 1)) {
    v.Flag("PixelCoords", m.PixelCoords);
    v.Flag("PixelSpeed", m.PixelSpeed);
  }
  if (v.Holds(version > 5)) {
    v.Flag("HotSpotInPercent", m.HotSpotInPercent);
    v.Int32("HotSpotX", m.HotSpotX);
    v.Int32("HotSpotY", m.HotSpotY);
    v.Flag("FitToScene", m.FitToScene);
  }
  if (v.Holds(version > 6))
    v.Flag("KeepAspect", m.KeepAspect);
}

template <class V> void Describe(V &v, TFrame &f, int32_t version) {
  if (v.Holds(version > 14)) {
    v.Flag("HasMedia", f.HasMedia);
    v.Int32("MediaFormat", f.MediaFormat);
    v.FrameMedia(f);
  }
  v.FrameBitmap(f);
  v.Text("FileName", f.FileName);
  v.Int32("Duration", f.Duration);
  v.Flag("UseKeyColor", f.UseKeyColor);
  v.Color("KeyColor", f.KeyColor);
  v.SkippedBitmap("AuthoringBitmapFile", f.Stored.AuthoringBitmap); // an authoring copy
  v.Int32("Kind", f.Kind);
  v.Text("Text", f.Text);
  v.Byte("FontCharset", f.FontCharset);
  v.Color("FontColor", f.FontColor);
  v.Int32("FontHeight", f.FontHeight);
  v.Text("FontName", f.FontName);
  v.Byte("FontPitch", f.FontPitch);
  v.Byte("FontStyle", f.FontStyle);
  v.Color("TextBackColor", f.TextBackColor);
  v.Int32("TextEffect", f.TextEffect);
  v.Int32("ShadowDistance", f.ShadowDistance);
  v.Int32("ShadowPosition", f.ShadowPosition);
  v.Color("ShadowColor", f.ShadowColor);
  v.Int32("ExtrudeDepth", f.ExtrudeDepth);
  v.Int32("ExtrudeAngle", f.ExtrudeAngle);
  v.Color("ExtrudeColor", f.ExtrudeColor);
  if (v.Holds(version >= 9)) {
    v.Int32("TransparentX", f.TransparentX);
    v.Int32("TransparentY", f.TransparentY);
  } else {
    v.Reset("TransparentX", f.TransparentX, 0);
    v.Reset("TransparentY", f.TransparentY, 0);
  }
  if (v.Holds(version == 12))
    v.FixedBlock("Format12Block", f.Stored.Format12Block, kFormat12BlockSize);
  if (v.Holds(version > 12)) {
    v.Group("ParamGroup1", f.ParamGroup1);
    v.Group("ParamGroup2", f.ParamGroup2);
    v.Int32("SpareValue", f.SpareValue);
    v.Byte("SpareFlag", f.SpareFlag);
    v.KeptByte("UnusedByte", f.Stored.UnusedByte);
    v.Int32("ShapeGradientStyle", f.ShapeGradientStyle);
    v.Color("ShapeFillColor2", f.ShapeFillColor2);
    v.Color("ShapeFillColor1", f.ShapeFillColor1);
    v.Color("ShapeBackColor", f.ShapeBackColor);
    v.Int32("ShapeGradientAngle", f.ShapeGradientAngle);
    v.Int32("ShapeBevelStyle", f.ShapeBevelStyle);
    v.Int32("ShapeBevelWidth", f.ShapeBevelWidth);
    v.Color("ShapeBevelLightColor", f.ShapeBevelLightColor);
    v.Color("ShapeBevelShadowColor", f.ShapeBevelShadowColor);
    v.Int32("ShapeBorderWidth", f.ShapeBorderWidth);
    v.Color("ShapeBorderColor", f.ShapeBorderColor);
    v.Int32("ShapeCornerRadius", f.ShapeCornerRadius);
    v.Point("LineStart", f.LineStart);
    v.Point("LineEnd", f.LineEnd);
  }
  if (v.Holds(version > 13)) {
    v.PictureSize("Width", f.Width);
    v.PictureSize("Height", f.Height);
  }
}

template <class V> void Describe(V &v, TSprite &s, int32_t version) {
  v.List("Windows", s.Windows(), [&s]() -> TStartAndFinish & {
    s.Windows().push_back(std::make_unique<TStartAndFinish>());
    s.Windows().back()->Sprite = &s;
    return *s.Windows().back();
  });
  v.List("Frames", s.Frames(), [&s]() -> TFrame & { return s.AddFrame(); });
  v.Object("Moving", s.Moving());
  if (v.Holds(version > 2))
    v.Flag("KeepMotion", s.KeepMotion);
  if (v.Holds(version > 3))
    v.Byte("Mark", s.Mark);
  if (v.Holds(version > 13))
    v.Text("Name", s.Name);
}

// The record grew by appending, so its order is not the order of the scene's fields.
template <class V> void Describe(V &v, TKinetorama &s, int32_t version) {
  if (version <= 2) // the oldest formats store their sprites first
    v.Sprites("Sprites", s, true);
  v.Int32("TimerInterval", s.TimerInterval);
  v.BackgroundBitmap(s);
  v.Int32("LoopLength", s.LoopLength);
  v.Int32("BackgroundMode", s.BackgroundMode);
  v.Text("BackgroundName", s.BackgroundName);
  v.Color("BackgroundFillColor2", s.BackgroundFillColor2);
  v.Color("BackgroundFillColor1", s.BackgroundFillColor1);
  v.Int32("BackgroundPlacement", s.BackgroundPlacement);
  v.List("AudioFiles", s.AudioFiles, [&s]() -> TAudioFile & {
    s.AudioFiles.push_back(std::make_unique<TAudioFile>());
    return *s.AudioFiles.back();
  });
  TStoredSceneBlocks &kept = s.Stored;
  v.UnusedGroup("AfterSounds", kept.AfterSounds, "S");
  if (v.Holds(version > 1)) {
    v.UnusedGroup("BeforeDialog", kept.BeforeDialog, "ILBSI");
    v.Text("DialogCaption", s.DialogCaption);
    v.Text("SpeedLabel", s.SpeedLabel);
    v.Lines("DialogLines1", s.DialogLines1);
    v.Text("SupportLabel", s.SupportLabel);
    v.Text("SupportAddress", s.SupportAddress);
    v.Lines("DialogLines2", s.DialogLines2);
    v.Flag("ShowGoButton", s.ShowGoButton);
    v.Flag("ShowAboutButton", s.ShowAboutButton);
    v.UnusedGroup("DialogByte", kept.DialogByte, "B");
    v.Text("DialogFont", s.DialogFont);
    v.Int32("DialogFontSize", s.DialogFontSize);
    v.Text("AboutCaption", s.AboutCaption);
    v.Lines("AboutLines1", s.AboutLines1);
    v.Text("AboutLabel", s.AboutLabel);
    v.Text("AboutAddress", s.AboutAddress);
    v.Lines("AboutLines2", s.AboutLines2);
    v.Flag("AboutShowGoButton", s.AboutShowGoButton);
    v.Text("AboutFont", s.AboutFont);
    v.Int32("AboutFontSize", s.AboutFontSize);
    if (v.Holds(version > 3))
      v.Flag("ShowAboutOnExit", s.ShowAboutOnExit);
    v.UnusedGroup("AfterAbout", kept.AfterAbout, "SLSSLBSSSIBB");
  }
  if (v.Holds(version > 4))
    v.Text("SceneName", s.SceneName);
  if (v.Holds(version > 5))
    v.UnusedGroup("AfterSceneName", kept.AfterSceneName, "II");
  if (v.Holds(version > 9))
    v.UnusedGroup("AfterSceneName2", kept.AfterSceneName2, "BIIBI");
  if (v.Holds(version > 2))
    v.UnusedGroup("BeforeLoopLimit", kept.BeforeLoopLimit, "IIBBBB");
  if (v.Holds(version > 10)) {
    v.Int32("LoopLimit", s.LoopLimit);
    v.Flag("CloseAfterLoops", s.CloseAfterLoops);
  }
  if (v.Holds(version > 13)) {
    v.Byte("SpareFlag", s.SpareFlag);
    v.Int32("SpareValue", s.SpareValue);
    v.Int32("BackgroundGradientStyle", s.BackgroundGradientStyle);
    v.Color("BackgroundColor", s.BackgroundColor);
    v.Int32("BackgroundGradientAngle", s.BackgroundGradientAngle);
    v.Int32("BackgroundBevelStyle", s.BackgroundBevelStyle);
    v.Int32("BackgroundBevelWidth", s.BackgroundBevelWidth);
    v.Color("BackgroundBevelLightColor", s.BackgroundBevelLightColor);
    v.Color("BackgroundBevelShadowColor", s.BackgroundBevelShadowColor);
    v.Int32("BackgroundBorderWidth", s.BackgroundBorderWidth);
    v.Color("BackgroundBorderColor", s.BackgroundBorderColor);
    v.Int32("BackgroundCornerRadius", s.BackgroundCornerRadius);
  }
  if (v.Holds(version == 14))
    v.UnusedBlock("Format14Block", kept.Format14Block);
  if (version > 2)
    v.Sprites("Sprites", s, false);
}

} // namespace vis
