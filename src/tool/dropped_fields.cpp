#include "tool/dropped_fields.h"

#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "motion/moving_step.h"
#include "tool/scene_json.h"

#include <algorithm>
#include <initializer_list>

namespace vis::tool {

namespace {
using json = nlohmann::ordered_json;

// A field and the formats that hold it: from First on, or only Only.
struct Gate {
  const char *Key;
  int32_t First;
  int32_t Only = 0;
  bool Holds(int32_t v) const { return Only ? v == Only : v >= First; }
};

const Gate kSceneGates[] = {
    {"DialogCaption", 2},
    {"SpeedLabel", 2},
    {"DialogLines1", 2},
    {"SupportLabel", 2},
    {"SupportAddress", 2},
    {"DialogLines2", 2},
    {"ShowGoButton", 2},
    {"ShowAboutButton", 2},
    {"DialogFont", 2},
    {"DialogFontSize", 2},
    {"AboutCaption", 2},
    {"AboutLines1", 2},
    {"AboutLabel", 2},
    {"AboutAddress", 2},
    {"AboutLines2", 2},
    {"AboutShowGoButton", 2},
    {"AboutFont", 2},
    {"AboutFontSize", 2},
    {"ShowAboutOnExit", 4},
    {"SceneName", 5},
    {"LoopLimit", 11},
    {"CloseAfterLoops", 11},
    {"SpareFlag", 14},
    {"SpareValue", 14},
    {"BackgroundGradientStyle", 14},
    {"BackgroundColor", 14},
    {"BackgroundGradientAngle", 14},
    {"BackgroundBevelStyle", 14},
    {"BackgroundBevelWidth", 14},
    {"BackgroundBevelLightColor", 14},
    {"BackgroundBevelShadowColor", 14},
    {"BackgroundBorderWidth", 14},
    {"BackgroundBorderColor", 14},
    {"BackgroundCornerRadius", 14},
};
const Gate kUnusedGates[] = {
    {"BeforeDialog", 2},      {"DialogByte", 2},       {"AfterAbout", 2},
    {"AfterSceneName", 6},    {"AfterSceneName2", 10}, {"BeforeLoopLimit", 3},
    {"Format14Block", 0, 14},
};
const Gate kSpriteGates[] = {{"KeepMotion", 3}, {"Mark", 4}, {"Name", 14}};
const Gate kMovingGates[] = {{"PixelCoords", 2}, {"PixelSpeed", 2}, {"HotSpotInPercent", 6},
                             {"HotSpotX", 6},    {"HotSpotY", 6},   {"FitToScene", 6},
                             {"KeepAspect", 7}};
const Gate kStepGates[] = {
    {"EffectAngle", 10}, {"PercentStart", 13}, {"PercentEnd", 13},  {"SpareFlag", 13},
    {"ParamAStart", 13}, {"ParamAEnd", 13},    {"ParamDStart", 13}, {"ParamDEnd", 13},
    {"ParamBStart", 13}, {"ParamCStart", 13},  {"ParamBEnd", 13},   {"ParamCEnd", 13},
    {"ColorStart", 13},  {"ColorEnd", 13},
};
const Gate kFrameGates[] = {
    {"HasMedia", 15},
    {"MediaFormat", 15},
    {"MediaFile", 15},
    {"ClipName", 15},
    {"TransparentX", 9},
    {"TransparentY", 9},
    {"Format12Block", 0, 12},
    {"ParamGroup1", 13},
    {"ParamGroup2", 13},
    {"SpareValue", 13},
    {"SpareFlag", 13},
    {"UnusedByte", 13},
    {"ShapeGradientStyle", 13},
    {"ShapeFillColor2", 13},
    {"ShapeFillColor1", 13},
    {"ShapeBackColor", 13},
    {"ShapeGradientAngle", 13},
    {"ShapeBevelStyle", 13},
    {"ShapeBevelWidth", 13},
    {"ShapeBevelLightColor", 13},
    {"ShapeBevelShadowColor", 13},
    {"ShapeBorderWidth", 13},
    {"ShapeBorderColor", 13},
    {"ShapeCornerRadius", 13},
    {"LineStart", 13},
    {"LineEnd", 13},
};
const Gate kSizeGates[] = {{"Width", 14}, {"Height", 14}};

class Collector {
public:
  explicit Collector(int32_t v) : v_(v) {}
  void Note(const std::string &name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
      names_.push_back(name);
  }
  template <size_t N> void Check(const json &j, const json &defaults, const Gate (&gates)[N]) {
    if (!j.is_object())
      return;
    for (const Gate &g : gates) {
      if (g.Holds(v_))
        continue;
      const auto it = j.find(g.Key);
      if (it == j.end() || it->is_null())
        continue;
      const auto d = defaults.find(g.Key);
      if (d == defaults.end() || *d != *it)
        Note(g.Key);
    }
  }
  int32_t V() const { return v_; }
  std::vector<std::string> Take() { return std::move(names_); }

private:
  int32_t v_;
  std::vector<std::string> names_;
};

// Kept groups that hold anything but zero bytes (their empty encoding).
json ZeroGroups(const json &unused) {
  json zeros = json::object();
  if (!unused.is_object())
    return zeros;
  for (auto it = unused.begin(); it != unused.end(); ++it)
    if (it->is_string() && it->get<std::string>().find_first_not_of('0') == std::string::npos)
      zeros[it.key()] = *it;
  return zeros;
}

const json &Member(const json &j, const char *key) {
  static const json none;
  if (!j.is_object())
    return none;
  const auto it = j.find(key);
  return it == j.end() ? none : *it;
}

template <class Visit> void EachOf(const json &j, const char *key, Visit &&visit) {
  const json &list = Member(j, key);
  if (list.is_array())
    for (const auto &item : list)
      visit(item);
}
} // namespace

std::vector<std::string> DroppedFields(const json &scene, int32_t v) {
  Collector c(v);
  const TKinetorama defaultScene;
  const TFrame defaultFrame;
  const TMovingStep defaultStep;
  json frameDefaults = FrameJson(defaultFrame);
  const json emptyGroup = {{"Text1", ""},
                           {"Text2", ""},
                           {"Text3", ""},
                           {"Data", std::string(2 * TParamGroup::DataSize, '0')}};
  frameDefaults["ParamGroup1"] = emptyGroup;
  frameDefaults["ParamGroup2"] = emptyGroup;
  frameDefaults["UnusedByte"] = 0;
  frameDefaults["Format12Block"] = std::string(2 * 1212, '0');
  const json stepDefaults = StepJson(defaultStep);
  const json spriteDefaults = {{"KeepMotion", false}, {"Mark", 0}, {"Name", ""}};
  const json movingDefaults = {
      {"PixelCoords", false}, {"PixelSpeed", true},  {"HotSpotInPercent", true}, {"HotSpotX", 0},
      {"HotSpotY", 0},        {"FitToScene", false}, {"KeepAspect", false}};

  c.Check(scene, SceneJson(defaultScene), kSceneGates);
  c.Check(Member(scene, "Unused"), ZeroGroups(Member(scene, "Unused")), kUnusedGates);
  EachOf(scene, "Sprites", [&](const json &sprite) {
    c.Check(sprite, spriteDefaults, kSpriteGates);
    EachOf(sprite, "Frames", [&](const json &frame) {
      c.Check(frame, frameDefaults, kFrameGates);
      // A stored picture gives the frame its size in every format.
      const bool picture = frame.is_object() && (frame.contains("BitmapFile") ||
                                                 (v >= 15 && frame.contains("MediaFile")));
      if (v < 14 && !picture)
        c.Check(frame, frameDefaults, kSizeGates);
    });
    const json &moving = Member(sprite, "Moving");
    c.Check(moving, movingDefaults, kMovingGates);
    EachOf(moving, "Steps", [&](const json &step) {
      c.Check(step, stepDefaults, kStepGates);
      // Older formats scale both ways alike.
      auto differs = [&](const char *y, const char *x) {
        const json &yv = Member(step, y);
        const json &xv = Member(step, x);
        return !yv.is_null() && yv != (xv.is_null() ? stepDefaults[x] : xv);
      };
      if (v < 13 && (differs("ScaleYStart", "ScaleXStart") || differs("ScaleYEnd", "ScaleXEnd")))
        c.Note("ScaleYStart");
    });
  });
  return c.Take();
}

} // namespace vis::tool
