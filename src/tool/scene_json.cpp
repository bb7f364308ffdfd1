#include "tool/scene_json.h"

#include "base/ansi_text.h"
#include "engine/frame.h"
#include "engine/sprite.h"
#include "motion/audio_file.h"
#include "motion/moving.h"
#include "motion/moving_step.h"
#include "motion/start_and_finish.h"

namespace vis::tool {

namespace {
using json = nlohmann::ordered_json;

std::string Text(const AnsiString &s) {
  return AnsiToUtf8(s);
}
json Lines(const std::vector<AnsiString> &lines) {
  json j = json::array();
  for (const auto &l : lines)
    j.push_back(Text(l));
  return j;
}
uint32_t Colour(TColor c) {
  return c.Value;
}
} // namespace

json FrameJson(const TFrame &f) {
  json j;
  j["Duration"] = f.Duration;
  j["TransparentX"] = f.TransparentX;
  j["TransparentY"] = f.TransparentY;
  j["FileName"] = Text(f.FileName);
  j["Width"] = f.Width;
  j["Height"] = f.Height;
  j["Kind"] = f.Kind;
  j["HasMedia"] = f.HasMedia;
  j["MediaFormat"] = f.MediaFormat;
  j["Text"] = Text(f.Text);
  j["FontCharset"] = f.FontCharset;
  j["FontColor"] = Colour(f.FontColor);
  j["FontHeight"] = f.FontHeight;
  j["FontName"] = Text(f.FontName);
  j["FontPitch"] = f.FontPitch;
  j["FontStyle"] = f.FontStyle;
  j["TextBackColor"] = Colour(f.TextBackColor);
  j["TextEffect"] = f.TextEffect;
  j["ShadowDistance"] = f.ShadowDistance;
  j["ShadowPosition"] = f.ShadowPosition;
  j["ShadowColor"] = Colour(f.ShadowColor);
  j["ExtrudeDepth"] = f.ExtrudeDepth;
  j["ExtrudeAngle"] = f.ExtrudeAngle;
  j["ExtrudeColor"] = Colour(f.ExtrudeColor);
  j["UseKeyColor"] = f.UseKeyColor;
  j["KeyColor"] = Colour(f.KeyColor);
  j["ShapeGradientStyle"] = f.ShapeGradientStyle;
  j["ShapeFillColor2"] = Colour(f.ShapeFillColor2);
  j["ShapeFillColor1"] = Colour(f.ShapeFillColor1);
  j["ShapeBackColor"] = Colour(f.ShapeBackColor);
  j["ShapeGradientAngle"] = f.ShapeGradientAngle;
  j["ShapeBevelStyle"] = f.ShapeBevelStyle;
  j["ShapeBevelWidth"] = f.ShapeBevelWidth;
  j["ShapeBevelLightColor"] = Colour(f.ShapeBevelLightColor);
  j["ShapeBevelShadowColor"] = Colour(f.ShapeBevelShadowColor);
  j["ShapeBorderWidth"] = f.ShapeBorderWidth;
  j["ShapeBorderColor"] = Colour(f.ShapeBorderColor);
  j["ShapeCornerRadius"] = f.ShapeCornerRadius;
  j["LineStart"] = {f.LineStart.X, f.LineStart.Y};
  j["LineEnd"] = {f.LineEnd.X, f.LineEnd.Y};
  j["SpareValue"] = f.SpareValue;
  j["SpareFlag"] = f.SpareFlag;
  j["HasTransparentColor"] = f.HasTransparentColor;
  j["TransparentColor"] = Colour(f.TransparentColor);
  return j;
}

json StepJson(const TMovingStep &s) {
  json j;
  j["Kind"] = s.Kind;
  j["AreaLeft"] = s.AreaLeft;
  j["AreaTop"] = s.AreaTop;
  j["AreaRight"] = s.AreaRight;
  j["AreaBottom"] = s.AreaBottom;
  j["StartX"] = s.StartX;
  j["StartY"] = s.StartY;
  j["Angle"] = s.Angle;
  j["SpeedStart"] = s.SpeedStart;
  j["SpeedEnd"] = s.SpeedEnd;
  j["ScaleXStart"] = s.ScaleXStart;
  j["ScaleXEnd"] = s.ScaleXEnd;
  j["ScaleYStart"] = s.ScaleYStart;
  j["ScaleYEnd"] = s.ScaleYEnd;
  j["Duration"] = s.Duration;
  j["EffectCount"] = s.EffectCount;
  j["SpareReal"] = s.SpareReal;
  j["EffectAngle"] = s.EffectAngle;
  j["HideSprite"] = s.HideSprite;
  j["EffectDelay"] = s.EffectDelay;
  j["PercentStart"] = s.PercentStart;
  j["PercentEnd"] = s.PercentEnd;
  j["SpareFlag"] = s.SpareFlag;
  j["ParamAStart"] = s.ParamAStart;
  j["ParamAEnd"] = s.ParamAEnd;
  j["ParamDStart"] = s.ParamDStart;
  j["ParamDEnd"] = s.ParamDEnd;
  j["ParamBStart"] = s.ParamBStart;
  j["ParamCStart"] = s.ParamCStart;
  j["ParamBEnd"] = s.ParamBEnd;
  j["ParamCEnd"] = s.ParamCEnd;
  j["ColorStart"] = Colour(s.ColorStart);
  j["ColorEnd"] = Colour(s.ColorEnd);
  j["OriginX"] = s.OriginX;
  j["OriginY"] = s.OriginY;
  j["DirX"] = s.DirX;
  j["DirY"] = s.DirY;
  j["TargetX"] = s.TargetX;
  j["TargetY"] = s.TargetY;
  j["EffectSprites"] = s.Effects.size();
  return j;
}

namespace {
json MovingJson(const TMoving &m) {
  json j;
  j["LastLoop"] = m.LastLoop;
  j["PixelCoords"] = m.PixelCoords;
  j["PixelSpeed"] = m.PixelSpeed;
  j["HotSpotInPercent"] = m.HotSpotInPercent;
  j["HotSpotX"] = m.HotSpotX;
  j["HotSpotY"] = m.HotSpotY;
  j["FitToScene"] = m.FitToScene;
  j["KeepAspect"] = m.KeepAspect;
  j["LastX"] = m.LastX;
  j["LastY"] = m.LastY;
  json steps = json::array();
  for (const auto &s : m.Steps)
    steps.push_back(StepJson(*s));
  j["Steps"] = std::move(steps);
  return j;
}

json SpriteJson(const TSprite &s) {
  json j;
  j["Name"] = Text(s.Name);
  j["Mark"] = s.Mark;
  j["KeepMotion"] = s.KeepMotion;
  json windows = json::array();
  for (const auto &w : s.Windows())
    windows.push_back({{"StartTick", w->StartTick}, {"FinishTick", w->FinishTick}});
  j["Windows"] = std::move(windows);
  json frames = json::array();
  for (const auto &f : s.Frames())
    frames.push_back(FrameJson(*f));
  j["Frames"] = std::move(frames);
  j["Moving"] = MovingJson(s.Moving());
  return j;
}
} // namespace

json SceneJson(const TKinetorama &k) {
  json j;
  j["TimerInterval"] = k.TimerInterval;
  j["BackgroundPicture"] = {{"Width", k.BackgroundPicture.Width()},
                            {"Height", k.BackgroundPicture.Height()}};
  j["LoopLength"] = k.LoopLength;
  j["BackgroundMode"] = k.BackgroundMode;
  j["BackgroundName"] = Text(k.BackgroundName);
  j["BackgroundFillColor2"] = Colour(k.BackgroundFillColor2);
  j["BackgroundFillColor1"] = Colour(k.BackgroundFillColor1);
  j["BackgroundPlacement"] = k.BackgroundPlacement;
  json audio = json::array();
  for (const auto &a : k.AudioFiles) {
    json items = json::array();
    for (const auto &i : a->Items)
      items.push_back(
          {{"StartTick", i->StartTick}, {"StopTick", i->StopTick}, {"StopAtTick", i->StopAtTick}});
    audio.push_back({{"FileName", Text(a->StoredName.empty() ? a->FileName : a->StoredName)},
                     {"DeviceType", a->DeviceType},
                     {"DataSize", a->DataSize},
                     {"Items", std::move(items)}});
  }
  j["AudioFiles"] = std::move(audio);
  j["DialogCaption"] = Text(k.DialogCaption);
  j["SpeedLabel"] = Text(k.SpeedLabel);
  j["DialogLines1"] = Lines(k.DialogLines1);
  j["SupportLabel"] = Text(k.SupportLabel);
  j["SupportAddress"] = Text(k.SupportAddress);
  j["DialogLines2"] = Lines(k.DialogLines2);
  j["ShowGoButton"] = k.ShowGoButton;
  j["ShowAboutButton"] = k.ShowAboutButton;
  j["DialogFont"] = Text(k.DialogFont);
  j["DialogFontSize"] = k.DialogFontSize;
  j["AboutCaption"] = Text(k.AboutCaption);
  j["AboutLines1"] = Lines(k.AboutLines1);
  j["AboutLabel"] = Text(k.AboutLabel);
  j["AboutAddress"] = Text(k.AboutAddress);
  j["AboutLines2"] = Lines(k.AboutLines2);
  j["AboutShowGoButton"] = k.AboutShowGoButton;
  j["AboutFont"] = Text(k.AboutFont);
  j["AboutFontSize"] = k.AboutFontSize;
  j["ShowAboutOnExit"] = k.ShowAboutOnExit;
  j["SceneName"] = Text(k.SceneName);
  j["LoopLimit"] = k.LoopLimit;
  j["CloseAfterLoops"] = k.CloseAfterLoops;
  j["SpareFlag"] = k.SpareFlag;
  j["SpareValue"] = k.SpareValue;
  j["BackgroundGradientStyle"] = k.BackgroundGradientStyle;
  j["BackgroundColor"] = Colour(k.BackgroundColor);
  j["BackgroundGradientAngle"] = k.BackgroundGradientAngle;
  j["BackgroundBevelStyle"] = k.BackgroundBevelStyle;
  j["BackgroundBevelWidth"] = k.BackgroundBevelWidth;
  j["BackgroundBevelLightColor"] = Colour(k.BackgroundBevelLightColor);
  j["BackgroundBevelShadowColor"] = Colour(k.BackgroundBevelShadowColor);
  j["BackgroundBorderWidth"] = k.BackgroundBorderWidth;
  j["BackgroundBorderColor"] = Colour(k.BackgroundBorderColor);
  j["BackgroundCornerRadius"] = k.BackgroundCornerRadius;
  j["PlaySound"] = static_cast<int>(k.PlaySound);
  json sprites = json::array();
  for (const auto &s : k.Sprites)
    sprites.push_back(SpriteJson(*s));
  j["Sprites"] = std::move(sprites);
  return j;
}

} // namespace vis::tool
