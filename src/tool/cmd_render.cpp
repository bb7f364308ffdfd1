/*
 * Runs a scene headless for a number of ticks and writes the window's picture as one PNG, as
 * numbered PNGs or as a video with sound. RunRender derives the output kind from the -o name and
 * checks the target before loading, then ticks the run and passes the same window bitmap to the
 * writer. Output errors are reworded as UsageError, so main prints them like other usage mistakes.
 */
#include "tool/cmd_render.h"

#include "base/file_access.h"
#include "images/png_file.h"
#include "platform/headless/png_sequence.h"
#include "platform/headless/sound_mixer.h"
#include "platform/headless/video_encoder.h"
#include "platform/headless/video_support.h"
#include "tool/cmd_trace.h"
#include "tool/file_output.h"
#include "tool/progress_bar.h"
#include "tool/tool_common.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vis::tool {

namespace {

struct RenderOptions {
  LoadOptions Load;
  int32_t Ticks = 0;
  std::string Out;
  bool Sequence = false;
  bool Overwrite = false;
};

enum class TOutKind { Picture, Sequence, Video };

std::string LowerExtension(const std::string &path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

TOutKind KindOf(const RenderOptions &o) {
  const std::string ext = LowerExtension(o.Out);
  // The extension is decided first, so a '%' or --sequence has no effect on a video name; both
  // matter for .png alone.
  if (ext == ".mp4" || ext == ".webm" || ext == ".mkv" || ext == ".avi") {
    if (!VideoFilesSupported())
      throw UsageError("this build writes no video files (\"" + o.Out +
                       "\"): -o wants a .png file, or a %d pattern for one per tick");
    return TOutKind::Video;
  }
  if (ext != ".png")
    throw UsageError("-o wants a .png, .mp4, .webm, .mkv or .avi file, got \"" + o.Out + "\"");
  if (o.Sequence || o.Out.find('%') != std::string::npos)
    return TOutKind::Sequence;
  return TOutKind::Picture;
}

// Before the ticks, so that a run does not end in vain; the output's writer checks again.
void CheckNotThere(const std::string &path, bool overwrite) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as present. A status that
  // cannot be read is not not_found either, and is refused as well.
  if (!overwrite &&
      std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
    throw RefusedOutput(path);
}

// Ticks the run, handing on the picture after every tick, with a progress bar.
template <class AfterTick>
void TickWithProgress(THeadlessRun &run, int32_t ticks, AfterTick after) {
  TProgressBar bar("render", ticks);
  // The picture is handed on after its tick, so the state before the first tick is never written.
  // With 0 ticks nothing is drawn, and Finish prints no empty line.
  for (int32_t i = 0; i < ticks; ++i) {
    run.Tick();
    after();
    bar.Update(i + 1);
  }
  bar.Finish();
}

int RunRender(RenderOptions &o) {
  if (o.Ticks < 0)
    throw UsageError("--ticks wants 0 or more");
  const TOutKind kind = KindOf(o);
  if (kind == TOutKind::Sequence) {
    try {
      CheckSequencePattern(o.Out);
    } catch (const std::exception &e) {
      throw UsageError(std::string("-o: ") + e.what());
    }
    // Tests the first name alone; a later one that is taken surfaces from sequence.Add during the
    // run.
    CheckNotThere(SequenceFileName(o.Out, 1), o.Overwrite);
  } else {
    CheckNotThere(o.Out, o.Overwrite);
  }
  // Kept outside the try block, so that a SceneError from loading keeps its type and main's exit
  // code for it.
  auto run = StartHeadlessRun(o.Load);
  // Bound once and read after every tick, so this must remain a reference to the window's live
  // bitmap; a copy would repeat one picture.
  const TBitmap &picture = run->Window().Content();
  try {
    switch (kind) {
    case TOutKind::Picture:
      run->Ticks(o.Ticks);
      SavePng(picture, o.Out, o.Overwrite);
      break;
    case TOutKind::Sequence: {
      // One picture after every tick.
      TPngSequence sequence(o.Out, 1, o.Overwrite);
      TickWithProgress(*run, o.Ticks, [&] {
        // Fetched before Add, so that a refusal names the picture being written and not the
        // pattern.
        const std::string name = sequence.NextFileName();
        try {
          sequence.Add(picture);
        } catch (const TOutputExists &) { // a later picture's name is taken
          throw RefusedOutput(name);
        }
      });
      break;
    }
    case TOutKind::Video: {
      // At least 1, since the interval sets both the frame rate and the length of a sound slice.
      // An interval of 40 ms gives 1000/40, or 25 pictures a second.
      const int interval = std::max(run->Scene().TimerInterval, 1);
      // The scene's sounds where its schedule plays them; none with --no-sound.
      const bool sound = run->Scene().PlaySound && !run->Scene().AudioFiles.empty();
      const std::unique_ptr<IVideoEncoder> video = OpenVideoEncoder(
          o.Out, picture.Width(), picture.Height(), 1000, interval, sound, o.Overwrite);
      TSoundMixer mixer(run->Sound());
      TickWithProgress(*run, o.Ticks, [&] {
        video->AddFrame(picture);
        if (sound) { // the tick's picture shows until the next tick
          // With the clock at 200 and an interval of 40, this frame gets the sound from 200 to
          // 240.
          const uint32_t now = run->Clock().NowMs();
          video->AddSound(mixer.Mix(now, now + static_cast<uint32_t>(interval)));
        }
      });
      video->Finish();
      break;
    }
    }
  } catch (const UsageError &) {
    // Passes on refusals already worded in the sequence branch; the handlers below would replace
    // or rewrap them.
    throw;
  } catch (const TOutputExists &) { // came into being during the run
    throw RefusedOutput(o.Out);
  } catch (const std::exception &e) {
    throw UsageError(e.what());
  }
  return kExitOk;
}

} // namespace

void AddRenderCommand(CLI::App &app, int &exitCode) {
  auto opts = std::make_shared<RenderOptions>();
  CLI::App *cmd = app.add_subcommand(
      "render", "Run ticks headless and write what the window shows: a PNG after the last "
                "tick, a numbered PNG per tick (a %d pattern or --sequence), or a video");
  AddLoadOptions(*cmd, opts->Load);
  cmd->add_option("--ticks", opts->Ticks, "number of ticks to run")->required();
  cmd->add_option("-o,--output", opts->Out, "output .png, PNG pattern, .mp4, .webm, .mkv or .avi")
      ->required();
  cmd->add_flag("--sequence", opts->Sequence, "one numbered PNG per tick");
  cmd->add_flag("-f,--force", opts->Overwrite, "replace an existing output file");
  // Stored in the load options because StartHeadlessRun receives those, and the video branch then
  // sees PlaySound off.
  cmd->add_flag("--no-sound", opts->Load.NoSound, "run with the scene's PlaySound off");
  cmd->callback([opts, &exitCode] { exitCode = RunRender(*opts); });
}

} // namespace vis::tool
