// The motion controller's per-tick evaluation: position, scale and change verdict.
#include "base/random.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/path_math.h"
#include "engine/sprite.h"

#include <cmath>

namespace vis {

namespace {

// One run of Evaluate. Without Commit the counters, LastX/LastY, origins and the
// sprite's frame stay as they are.
class TEvaluation {
public:
  TEvaluation(TMoving &moving, bool commit) : m_(moving), commit_(commit) {}

  // Works out the step's position first, then lets Tail apply fitting, hot spot and frame timing.
  // Changed is decided afresh on each run, while NeedsRedraw carries over between looks.
  void Run(int32_t &x, int32_t &y) {
    m_.Changed = false;
    if (m_.Steps.empty()) {
      x_ = y_ = 0;
      if (m_.LastX != 0 || m_.LastY != 0)
        m_.Changed = true;
      if (commit_)
        m_.LastX = m_.LastY = 0;
    } else {
      // An index out of range is reset to 0 in the controller here, even on a look.
      TMovingStep &step = *m_.Steps[m_.CurrentStepIndex()];
      // Has to precede the step methods, which read the pixel edges and the diagonal it sets.
      ComputePixelArea(step);
      switch (step.Kind) {
      case skBounce:
        Bounce(step);
        break;
      case skLine:
        Line(step);
        break;
      case skPause:
        Pause(step);
        break;
      case skScatter:
        Scatter(step);
        break;
      default:
        // Effect carriers are never evaluated for a place of their own; the
        // sprite stays where it was last committed.
        x_ = m_.LastX;
        y_ = m_.LastY;
        break;
      }
    }
    Tail();
    // A commit drops the pending redraw before this run's verdict is added; a look can only raise
    // the flag, so a change it saw stays pending until the next commit.
    if (commit_)
      m_.NeedsRedraw = false;
    if (m_.Changed)
      m_.NeedsRedraw = true;
    x = x_;
    y = y_;
  }

private:
  void ComputePixelArea(TMovingStep &s) const {
    TMovingStep::TAreaMemo &memo = s.AreaMemo;
    const int32_t w = m_.Scene->ScreenWidth, h = m_.Scene->ScreenHeight;
    // The results are reused only while every input matches: edges, units and screen size. A new
    // input to the formulas must join this test. A NaN edge never compares equal and is computed
    // again each time.
    if (!(memo.Left == s.AreaLeft && memo.Top == s.AreaTop && memo.Right == s.AreaRight &&
          memo.Bottom == s.AreaBottom && memo.PixelCoords == m_.PixelCoords &&
          memo.ScreenWidth == w && memo.ScreenHeight == h)) {
      if (m_.PixelCoords) {
        memo.LeftPx = RoundPx(s.AreaLeft);
        memo.TopPx = RoundPx(s.AreaTop);
        memo.RightPx = RoundPx(s.AreaRight);
        memo.BottomPx = RoundPx(s.AreaBottom);
      } else {
        memo.LeftPx = RoundPx(s.AreaLeft * w / 100);
        memo.TopPx = RoundPx(s.AreaTop * h / 100);
        memo.RightPx = RoundPx(s.AreaRight * w / 100);
        memo.BottomPx = RoundPx(s.AreaBottom * h / 100);
      }
      // Subtracted in 64 bits, as two 32-bit edges can lie further apart than 32 bits hold.
      const double dw = static_cast<double>(int64_t{memo.RightPx} - memo.LeftPx);
      const double dh = static_cast<double>(int64_t{memo.BottomPx} - memo.TopPx);
      memo.Diagonal = std::sqrt(dw * dw + dh * dh);
      memo.Left = s.AreaLeft;
      memo.Top = s.AreaTop;
      memo.Right = s.AreaRight;
      memo.Bottom = s.AreaBottom;
      memo.PixelCoords = m_.PixelCoords;
      memo.ScreenWidth = w;
      memo.ScreenHeight = h;
    }
    s.AreaLeftPx = memo.LeftPx;
    s.AreaTopPx = memo.TopPx;
    s.AreaRightPx = memo.RightPx;
    s.AreaBottomPx = memo.BottomPx;
  }

  static double Width(const TMovingStep &s) {
    return static_cast<double>(int64_t{s.AreaRightPx} - s.AreaLeftPx);
  }
  static double Height(const TMovingStep &s) {
    return static_cast<double>(int64_t{s.AreaBottomPx} - s.AreaTopPx);
  }
  // Of the area ComputePixelArea has just set.
  static double Diagonal(const TMovingStep &s) { return s.AreaMemo.Diagonal; }

  // Speed and scale at the travelled fraction of the diagonal; returns the distance
  // after this tick's move.
  double Travel(const TMovingStep &s, double diagonal) {
    // Callers rule out a zero diagonal first. The fraction is taken before the move: at distance
    // 50 of 200 it is 0.25, a speed going from 4 to 8 is 5, and the result is 55. The scale
    // factors are written on looks too.
    const double f = m_.StepDistance / diagonal;
    const double speed = s.SpeedStart + (s.SpeedEnd - s.SpeedStart) * f;
    m_.ScaleX = s.ScaleXStart + (s.ScaleXEnd - s.ScaleXStart) * f;
    m_.ScaleY = s.ScaleYStart + (s.ScaleYEnd - s.ScaleYStart) * f;
    // A percent speed is rounded to whole pixels per tick, so 2 percent of 800 moves 16; a pixel
    // speed keeps its fraction.
    const double move = m_.PixelSpeed ? speed : RoundPx(speed * m_.Scene->ScreenWidth / 100);
    return m_.StepDistance + move;
  }

  // Called on commits only. Past the last step it returns to the first, so the path loops and a
  // single step restarts itself.
  void EndStep() {
    m_.StepDistance = 0;
    m_.StepTicks = 0;
    m_.StepIndex = Wrap32(int64_t{m_.StepIndex} + 1);
    if (m_.StepIndex >= static_cast<int32_t>(m_.Steps.size()))
      m_.StepIndex = 0;
  }

  void Bounce(TMovingStep &s) {
    // With no diagonal the sprite rests on the area's corner and the step does not end.
    const double d = Diagonal(s);
    if (d == 0) {
      x_ = s.AreaLeftPx;
      y_ = s.AreaTopPx;
      return;
    }
    const double dist = Travel(s, d);
    const double t = PathTangent(s.Angle);
    // The place is computed from the origin and the whole distance, not added to the last place,
    // so rounding errors do not pile up. A distance of 100 with t = 0.75 gives legs of 80 and 60.
    x_ = Wrap32(int64_t{s.OriginX} + RoundPx(std::sqrt(dist * dist / (t * t + 1)) * s.DirX));
    y_ = t == 0 ? s.OriginY
                : Wrap32(int64_t{s.OriginY} +
                         RoundPx(std::sqrt(dist * dist / (1 / (t * t) + 1)) * s.DirY));
    m_.Changed = true;
    // Reflection alters the step's directions and origin, so a look leaves before it and may
    // return a place beyond the edge.
    if (!commit_)
      return;
    bool reflected = false;
    if (x_ < s.AreaLeftPx) {
      x_ = s.AreaLeftPx;
      s.DirX = -s.DirX;
      reflected = true;
    }
    if (x_ > s.AreaRightPx) {
      x_ = s.AreaRightPx;
      s.DirX = -s.DirX;
      reflected = true;
    }
    if (y_ > s.AreaBottomPx) {
      y_ = s.AreaBottomPx;
      s.DirY = -s.DirY;
      reflected = true;
    }
    if (y_ < s.AreaTopPx) {
      y_ = s.AreaTopPx;
      s.DirY = -s.DirY;
      reflected = true;
    }
    m_.LastX = x_;
    m_.LastY = y_;
    m_.StepDistance = dist;
    if (reflected) {
      // The next move starts at the reflection point.
      s.OriginX = x_;
      s.OriginY = y_;
      // The travelled distance restarts as well, so a lone bounce step begins each leg with its
      // start speed and start scale.
      EndStep();
    }
  }

  void Line(TMovingStep &s) {
    // Width and Height keep their sign, so both ways of storing a line work. From origin 100, left
    // 20 and right 100 give -1 * 80, while left 100 and right 20 give 1 * -80; both end at 20.
    s.DirX = s.AreaLeftPx < s.OriginX ? -1 : 1;
    s.DirY = s.AreaTopPx < s.OriginY ? -1 : 1;
    const double d = Diagonal(s);
    if (d == 0) {
      x_ = s.AreaLeftPx;
      y_ = s.AreaTopPx;
      m_.Changed = true;
      if (commit_) {
        m_.LastX = x_;
        m_.LastY = y_;
        EndStep(); // arrived at once: a line of no length
      }
    } else {
      double dist = Travel(s, d);
      // Cutting the last move short lands the sprite exactly on the line's end.
      if (dist > d)
        dist = d;
      x_ = Wrap32(int64_t{s.OriginX} + int64_t{s.DirX} * RoundPx(dist / d * Width(s)));
      y_ = Wrap32(int64_t{s.OriginY} + int64_t{s.DirY} * RoundPx(dist / d * Height(s)));
      m_.Changed = true;
      if (commit_) {
        m_.StepDistance = dist;
        m_.LastX = x_;
        m_.LastY = y_;
        // Put as a negation so that a NaN distance ends the step too.
        if (!(dist < d))
          EndStep();
      }
    }
    // Makes a following Scatter step draw a new target instead of reusing its old one.
    m_.PickTarget = true;
  }

  static bool PairsDiffer(const TMovingStep &s) {
    return s.PercentStart != s.PercentEnd || s.ParamAStart != s.ParamAEnd ||
           s.ParamDStart != s.ParamDEnd || s.ParamBStart != s.ParamBEnd ||
           s.ParamCStart != s.ParamCEnd || !(s.ColorStart == s.ColorEnd);
  }

  void Pause(TMovingStep &s) {
    const int32_t n = s.Duration;
    // The first test also keeps a Duration of 0 out of the divisions below. Otherwise the factor
    // follows the ticks: 1 to 2 over 10 ticks is 1.5 at tick 5.
    if (n <= 0 || (s.ScaleXEnd == s.ScaleXStart && s.ScaleYEnd == s.ScaleYStart)) {
      m_.ScaleX = s.ScaleXStart;
      m_.ScaleY = s.ScaleYStart;
    } else {
      m_.ScaleX = s.ScaleXStart + (s.ScaleXEnd - s.ScaleXStart) * m_.StepTicks / n;
      m_.ScaleY = s.ScaleYStart + (s.ScaleYEnd - s.ScaleYStart) * m_.StepTicks / n;
      m_.Changed = true;
    }
    // These pairs are not evaluated here, but differing ends mark each tick of a timed pause as
    // changed.
    if (n > 0 && PairsDiffer(s))
      m_.Changed = true;
    x_ = s.OriginX;
    y_ = s.OriginY;
    // Moving a hidden sprite is not by itself a change.
    if (!s.HideSprite && (m_.LastX != s.OriginX || m_.LastY != s.OriginY))
      m_.Changed = true;
    if (n != 0 && m_.StepTicks == 0)
      m_.Changed = true;
    if (commit_) {
      m_.LastX = s.OriginX;
      m_.LastY = s.OriginY;
      m_.StepTicks = Wrap32(int64_t{m_.StepTicks} + 1);
      // Counting from 0, a Duration of 0 or 1 ends on the first commit, while 3 ends on the
      // fourth, when the ticks reach 4. -1 never ends.
      if (n == 1 || (m_.StepTicks > n && n != -1))
        EndStep();
    }
    m_.PickTarget = true;
  }

  void PickScatterTarget(TMovingStep &s) {
    s.TargetX =
        Wrap32(int64_t{s.AreaLeftPx} + Random::Next(Wrap32(int64_t{s.AreaRightPx} - s.AreaLeftPx)));
    s.TargetY =
        Wrap32(int64_t{s.AreaTopPx} + Random::Next(Wrap32(int64_t{s.AreaBottomPx} - s.AreaTopPx)));
    // A look may pick the target as well; with the flag cleared, the commit after it uses the same
    // place rather than drawing again.
    m_.PickTarget = false;
    m_.Changed = true;
  }

  void Scatter(TMovingStep &s) {
    const int32_t n = s.Duration;
    m_.ScaleX = s.ScaleXStart;
    m_.ScaleY = s.ScaleYStart;
    if (m_.PickTarget)
      PickScatterTarget(s);
    x_ = s.TargetX;
    y_ = s.TargetY;
    // The same test as in the commit branch, made before the tick is counted, so a look reaches
    // the same verdict. Widening keeps the + 1 from overflowing.
    if (int64_t{m_.StepTicks} + 1 > n && n != -1)
      m_.Changed = true;
    if (m_.StepTicks == 0)
      m_.Changed = true;
    if (commit_) {
      m_.LastX = s.TargetX;
      m_.LastY = s.TargetY;
      m_.StepTicks = Wrap32(int64_t{m_.StepTicks} + 1);
      // Unlike Pause, a Duration of 1 has no shortcut here and lasts two commits. LastX and LastY
      // already hold the old target, so the new one shows only when the step comes round again.
      if (m_.StepTicks > n && n != -1) {
        PickScatterTarget(s); // the next turn of this step stands somewhere else
        EndStep();
      }
    }
  }

  // Fitting, hot spot and frame change of a sprite with frames.
  void Tail() {
    // Only x_ and y_ are shifted below; LastX and LastY keep the place before the hot spot.
    // Without frames the step's place is returned as it is.
    TSprite *sprite = m_.Sprite;
    if (!sprite || sprite->Frames().empty())
      return;
    const TFrame &frame = *sprite->Frames()[sprite->CurrentFrameIndex()];
    const int32_t fw = frame.Width, fh = frame.Height;
    const double sw = m_.Scene->ScreenWidth, sh = m_.Scene->ScreenHeight;
    // A frame of no width or height cannot be fitted; it keeps the step's factors.
    if (m_.FitToScene && fw > 0 && fh > 0) {
      if (m_.KeepAspect) {
        // Takes the smaller factor so that the whole frame fits. On an 800 by 600 screen, a 400 by
        // 200 frame gets 2, while 400 by 400 would be 800 high and gets 600 / 400 = 1.5.
        const double f = fh * (sw / fw) <= sh ? sw / fw : sh / fh;
        m_.ScaleX = m_.ScaleY = f;
      } else {
        m_.ScaleX = sw / fw;
        m_.ScaleY = sh / fh;
      }
    }
    // Comes after fitting, because a percent hot spot depends on the final scale: 50 percent of a
    // 200 wide frame at scale 0.5 is 50 pixels. A pixel hot spot is not scaled.
    int32_t offX = m_.HotSpotX, offY = m_.HotSpotY;
    if (m_.HotSpotInPercent) {
      // A share of 0 is 0 whatever the size (even an unbounded one, whose NaN rounds to
      // 0): the common corner hot spot needs no division.
      offX = m_.HotSpotX == 0 ? 0 : RoundPx(fw * m_.ScaleX * m_.HotSpotX / 100);
      offY = m_.HotSpotY == 0 ? 0 : RoundPx(fh * m_.ScaleY * m_.HotSpotY / 100);
    }
    x_ = Wrap32(int64_t{x_} - offX);
    y_ = Wrap32(int64_t{y_} - offY);
    if (sprite->Frames().size() > 1) {
      // Announces a frame that is due without advancing it: a Duration of 3 is due once FrameTicks
      // is 2.
      if (frame.Duration <= int64_t{sprite->FrameTicks} + 1)
        m_.Changed = true;
      // commit_ is tested first, so a look never advances the frame.
      if (commit_ && sprite->AdvanceFrame())
        m_.Changed = true;
    }
  }

  TMoving &m_;
  const bool commit_;
  int32_t x_ = 0, y_ = 0;
};

} // namespace

void TMoving::Evaluate(bool commit, int32_t &x, int32_t &y) {
  TEvaluation(*this, commit).Run(x, y);
}

} // namespace vis
