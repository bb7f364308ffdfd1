#pragma once
#include <cstdint>
#include <functional>

namespace vis {

// How a port cuts a slow tick short when the run is to end (a key, a click, a
// signal): the tick's loops ask at short intervals and, once told yes, the tick stops
// where it is. Its half-done work is never shown as a finished picture: the scene
// starts over at its next tick, should the run go on after all.
class TTickInterrupt {
public:
  virtual ~TTickInterrupt() = default;
  // Whether the run is to end. Asked every few hundred microseconds of a tick's work,
  // so a port answers from a flag and looks at its input only every few milliseconds.
  virtual bool EndRequested() = 0;
};

// The hook a port installs while a saver runs: `endsAtOnce` (an end signal; may be
// empty) is asked every time, the saver window's waiting input (`inputEnds`) only every
// kInputLookMs of the port's millisecond clock, so that the questions cost a tick next
// to nothing. Installed while it lives.
class TEndWatch final : public TTickInterrupt {
public:
  static constexpr uint32_t kInputLookMs = 10;

  TEndWatch(std::function<uint32_t()> clockMs, std::function<bool()> endsAtOnce,
            std::function<bool()> inputEnds);
  ~TEndWatch() override;
  TEndWatch(const TEndWatch &) = delete;
  TEndWatch &operator=(const TEndWatch &) = delete;

  bool EndRequested() override;

private:
  std::function<uint32_t()> clockMs_;
  std::function<bool()> endsAtOnce_, inputEnds_;
  uint32_t lastLookMs_ = 0;
  bool looked_ = false;
};

// The process-wide hook that ticks ask; none (the default): every tick runs to its end.
// Not owned; the port keeps it alive while it is installed.
void SetTickInterrupt(TTickInterrupt *hook);

// The end watch of one tick (NextTick makes one): while it lives, TickStopRequested
// counts the tick's work against it.
class TTickWatch {
public:
  TTickWatch();
  ~TTickWatch();
  TTickWatch(const TTickWatch &) = delete;
  TTickWatch &operator=(const TTickWatch &) = delete;

  // Whether the hook said yes during this tick.
  bool Stopped() const { return stopped_; }

private:
  friend bool TickStopRequested(uint32_t work);
  friend bool TickStopped();
  TTickInterrupt *hook_;
  TTickWatch *outer_;
  uint32_t work_ = 0;
  bool stopped_ = false;
};

// Units of work between two questions to the hook: a unit is a sprite or a rectangle
// visited, a few microseconds at most.
inline constexpr uint32_t kTickWorkPerQuestion = 64;

// For a tick's loops: `work` units were done (a picture drawn counts as a whole
// interval); true when the tick is to stop, and from then on until it ends. Without a
// tick under way or without a hook, false.
bool TickStopRequested(uint32_t work = 1);
// Whether the tick under way is to stop, without counting work.
bool TickStopped();

// Outside a tick (while a scene loads): whether the run is to end, asked at once; false
// without a hook.
bool RunEndRequested();

} // namespace vis
