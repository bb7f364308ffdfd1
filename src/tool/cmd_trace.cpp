/*
 * Steps a scene without a display and prints its state before the first tick and after each one,
 * as JSON or as plain lines. StartHeadlessRun loads the scene and is also what the render command
 * uses. TraceStateJson collects the scene's counters, the random seed, the changed rectangles and
 * the sprites; the loop adds what the player was asked to do and prints the result. The plain form
 * is made from the same JSON.
 */
#include "tool/cmd_trace.h"

#include "base/random.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "platform/headless/headless_desktop.h"
#include "tool/player_json.h"
#include "tool/scene_source.h"
#include "tool/tool_common.h"

#include <cstdio>

namespace vis::tool {

namespace {
using json = nlohmann::ordered_json;

// PrintPlain reads the four numbers by position, so their order has to stay left, top, right,
// bottom.
json RectJson(const TRect &r) {
  return json::array({r.Left, r.Top, r.Right, r.Bottom});
}

// The current step as CurrentStepIndex would choose it, without its correction.
const TMovingStep *CurrentStepOf(const TMoving &m) {
  if (m.Steps.empty())
    return nullptr;
  // An index outside the list falls back to step 0 and is left unchanged in m: with 3 steps, both
  // -1 and 5 give step 0. This keeps tracing from altering the run.
  const size_t i = m.StepIndex >= 0 && static_cast<size_t>(m.StepIndex) < m.Steps.size()
                       ? static_cast<size_t>(m.StepIndex)
                       : 0;
  return m.Steps[i].get();
}

json SpriteJson(const TSprite &s, bool withEffects) {
  const TMoving &m = s.Moving();
  json j;
  j["LastX"] = m.LastX;
  j["LastY"] = m.LastY;
  j["ScaleX"] = m.ScaleX;
  j["ScaleY"] = m.ScaleY;
  j["StepIndex"] = m.StepIndex;
  j["StepTicks"] = m.StepTicks;
  j["StepDistance"] = m.StepDistance;
  j["FrameIndex"] = s.FrameIndex;
  j["FrameTicks"] = s.FrameTicks;
  j["Hidden"] = s.Hidden;
  j["Drawn"] = s.Drawn;
  j["Changed"] = m.Changed;
  j["NeedsRedraw"] = m.NeedsRedraw;
  j["DrawRect"] = RectJson(s.DrawRect);
  j["ScreenRect"] = RectJson(s.ScreenRect);
  // Effects are sprites too, but are written with withEffects off, so the nesting ends after one
  // level.
  if (withEffects) {
    const TMovingStep *step = CurrentStepOf(m);
    if (step && step->Kind > 3) {
      json effects = json::array();
      for (const auto &e : step->Effects)
        effects.push_back(SpriteJson(*e, false));
      j["Effects"] = std::move(effects);
    }
  }
  return j;
}

struct TraceOptions {
  LoadOptions Load;
  int32_t Ticks = 0;
  bool Json = false;
};

void PrintPlain(const json &state) {
  std::string rects;
  for (const auto &r : state["ChangedRects"]) {
    // Four ints of at most 11 characters with their punctuation take 50 characters, so 80 are
    // enough.
    char buf[80];
    std::snprintf(buf, sizeof buf, " (%d,%d,%d,%d)", r[0].get<int>(), r[1].get<int>(),
                  r[2].get<int>(), r[3].get<int>());
    rects += buf;
  }
  std::printf("tick %d: Tick %d, loops done %d, left %d, seed %u, %zu sprites, rects:%s\n",
              state["TickCount"].get<int>(), state["Tick"].get<int>(),
              state["LoopsDone"].get<int>(), state["LoopsLeft"].get<int>(),
              state["RandSeed"].get<uint32_t>(), state["Sprites"].size(),
              rects.empty() ? " none" : rects.c_str());
}

int RunTrace(TraceOptions &o) {
  if (o.Ticks < 0)
    throw UsageError("--ticks wants 0 or more");
  auto run = StartHeadlessRun(o.Load);
  std::vector<TRect> rects;
  // Keeps the rectangles that the scene reports during a tick. A further report replaces the
  // former one instead of adding to it.
  run->Scene().OnChangedRects = [&rects](const std::vector<TRect> &r) { rects = r; };
  TPlayerCalls player(run->Scene(), run->Player());
  auto print = [&](json state) {
    // Added here and not in TraceStateJson, because taking the player's record belongs to this
    // loop, while that function only reads the scene.
    state["Player"] = player.TakeJson();
    o.Json ? PrintJson(state) : PrintPlain(state);
  };
  // The state before any tick goes out first, without rectangles, so N ticks give N + 1 records
  // and 0 ticks give one.
  print(TraceStateJson(run->Scene(), {}));
  for (int32_t i = 0; i < o.Ticks; ++i) {
    // Without this a tick that reports nothing would show the rectangles of the tick before.
    rects.clear();
    run->Tick();
    print(TraceStateJson(run->Scene(), rects));
  }
  return kExitOk;
}
} // namespace

json TraceStateJson(TKinetorama &scene, const std::vector<TRect> &changedRects) {
  json j;
  j["TickCount"] = scene.TickCount;
  j["Tick"] = scene.Tick;
  j["LoopsDone"] = scene.LoopsDone;
  j["LoopsLeft"] = scene.LoopsLeft;
  // The seed belongs to the program-wide generator, not to the scene. Comparing it between two
  // runs shows the tick at which their random draws part.
  j["RandSeed"] = Random::Seed();
  j["ScreenValid"] = scene.ScreenValid;
  json rects = json::array();
  for (const TRect &r : changedRects)
    rects.push_back(RectJson(r));
  j["ChangedRects"] = std::move(rects);
  json sprites = json::array();
  for (const auto &s : scene.Sprites)
    sprites.push_back(SpriteJson(*s, true));
  j["Sprites"] = std::move(sprites);
  return j;
}

std::unique_ptr<THeadlessRun> StartHeadlessRun(LoadOptions &o) {
  // Has to come first: the source and the values copied below are taken from the finished options.
  FinishLoadOptions(o);
  ContainerSource source(o);
  TBitmap desktop;
  THeadlessOptions options;
  options.Width = o.Width;
  options.Height = o.Height;
  options.Seed = o.Seed;
  options.LoadSprites = !o.NoSprites;
  options.NoSound = o.NoSound;
  if (!o.Desktop.empty()) {
    try {
      LoadPictureFile(o.Desktop, desktop);
    } catch (const std::exception &e) {
      throw UsageError(std::string("--desktop: ") + e.what());
    }
    // Set only when a picture was given; otherwise the option keeps its default.
    options.Desktop = &desktop;
  }
  try {
    return std::make_unique<THeadlessRun>(source.Stream(), options);
  } catch (const THeadlessLoadError &e) {
    // A scene that does not load is a SceneError, while a bad desktop picture above is a
    // UsageError, so callers can tell the two apart.
    throw SceneError(e.what());
  }
}

void AddTraceCommand(CLI::App &app, int &exitCode) {
  auto opts = std::make_shared<TraceOptions>();
  CLI::App *cmd = app.add_subcommand("trace", "Run ticks headless and print the state after each");
  AddLoadOptions(*cmd, opts->Load);
  cmd->add_option("--ticks", opts->Ticks, "number of ticks to run")->required();
  cmd->add_flag("--json", opts->Json, "print one JSON object per line");
  cmd->add_flag("--no-sound", opts->Load.NoSound, "run with the scene's PlaySound off");
  cmd->callback([opts, &exitCode] { exitCode = RunTrace(*opts); });
}

} // namespace vis::tool
