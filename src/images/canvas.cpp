/*
 * Draws on a 32-bit picture in software: fills, polygons, lines, block copies and stretches, all
 * held inside a clip region. RowSpans turns the region into one horizontal span per target row
 * plus a bounding box, and keeps both until the clip or the target's size changes. Painting
 * methods first cut their work to ClipBox, which makes row numbers valid, and then cut each row to
 * its span; copies under a rectangular clip skip the second step. Coordinates may be far outside
 * the picture, so differences and products are formed in 64 or 128 bits and narrowed only after
 * clipping. Right and bottom edges are exclusive.
 */
#include "images/canvas.h"

#include "base/cache_size.h"
#include "base/int128.h"
#include "images/picture.h"
#include "images/pixel_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace vis {

namespace {

using namespace pixel_rows;

// Accepts corners in either order: Left 10 and Right 2 become 2 and 10.
TRect Normalised(TRect r) {
  if (r.Left > r.Right)
    std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom)
    std::swap(r.Top, r.Bottom);
  return r;
}

// ceil(n / d) for d > 0.
int64_t CeilDiv(TInt128 n, int64_t d) {
  // Right for negative n too: 7 / 2 leaves remainder 1 and gives 4, while -7 / 2 truncates to -3
  // with remainder -1 and stays -3.
  const TInt128::TDivision q = n.DivideBy(d);
  return q.Remainder > 0 ? q.Quotient + 1 : q.Quotient;
}

// Converting a double outside the range of int32_t is undefined, so far values are pinned first.
// The limits lie well beyond any picture's edge.
int32_t ClampToInt(double v) {
  if (v < -1e9)
    return -1000000000;
  if (v > 1e9)
    return 1000000000;
  return static_cast<int32_t>(v);
}

constexpr int32_t kPrefetchRows = 4;

// Copies whose source and target together outgrow the last-level cache bypass it with
// their stores: the target would not stay cached anyway, and the stores need no read of
// the old target. Within the cache plain stores are faster (bench/blit_bench.cpp).
bool Streams(int64_t copyBytes) {
  // Asked once and kept for the run; 8 MiB stands in when the size is unknown. With that value a
  // copy of exactly 4 MiB still uses plain stores and a larger one streams.
  static const int64_t cache = LastLevelCacheBytes() > 0 ? LastLevelCacheBytes() : 8 << 20;
  return 2 * copyBytes > cache;
}

// From this size on the C library's copy beats the vector loop.
constexpr int64_t kLibraryCopyBytes = 4 << 20;

// The comparison gives all ones in a lane whose low 24 bits equal the key, and that lane keeps the
// target pixel. The top byte of the source is ignored, so the key must have its own top byte zero
// or it matches nothing.
inline V4 KeySelect(V4 sv, V4 dv, V4 mask24, V4 keys) {
  const V4 isKey = (sv & mask24) == keys;
  return (dv & isKey) | (sv & ~isKey);
}

// Takes 16 pixels at a time, then 4, then single ones: n = 23 runs as 16 + 4 + 3. The vector steps
// write the old target value back for key pixels, so they need a readable target.
void KeyedRow(uint32_t *d, const uint32_t *s, int32_t n, uint32_t key) {
  const V4 mask24 = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  const int32_t k = static_cast<int32_t>(key);
  const V4 keys = {k, k, k, k};
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const V4 a = KeySelect(Load(s + i), Load(d + i), mask24, keys);
    const V4 b = KeySelect(Load(s + i + 4), Load(d + i + 4), mask24, keys);
    const V4 c = KeySelect(Load(s + i + 8), Load(d + i + 8), mask24, keys);
    const V4 e = KeySelect(Load(s + i + 12), Load(d + i + 12), mask24, keys);
    Store(d + i, a);
    Store(d + i + 4, b);
    Store(d + i + 8, c);
    Store(d + i + 12, e);
  }
  for (; i + 4 <= n; i += 4)
    Store(d + i, KeySelect(Load(s + i), Load(d + i), mask24, keys));
  for (; i < n; ++i)
    if ((s[i] & 0xFFFFFF) != key)
      d[i] = s[i];
}

// map gives the source column for each target pixel; the caller guarantees that each entry used
// lies inside the source row.
void GatherRow(uint32_t *d, const uint32_t *s, const int32_t *map, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    d[i] = s[map[i]];
}

void GatherKeyedRow(uint32_t *d, const uint32_t *s, const int32_t *map, int32_t n, uint32_t key) {
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t p = s[map[i]];
    if ((p & 0xFFFFFF) != key)
      d[i] = p;
  }
}

// Pixels of row y whose centres lie in the box [l, r) x [t, b) with corners rounded by
// ellipse quarters of semi-axes a, b (zero: square corners).
void RoundedBoxSpan(int32_t y, double l, double t, double r, double bt, double a, double b,
                    int32_t &x0, int32_t &x1) {
  // A row is judged by its centre, so row 0 is tested at 0.5. A row outside the box leaves the
  // span empty.
  const double cy = y + 0.5;
  x0 = x1 = 0;
  if (cy < t || cy > bt)
    return;
  double inset = 0;
  if (a > 0 && b > 0) {
    double ey = 0;
    if (cy < t + b)
      ey = t + b - cy;
    else if (cy > bt - b)
      ey = cy - (bt - b);
    // Only rows in a corner zone are inset. For a 20 x 20 circle at 0 with a = b = 10, row 0 has
    // ey = 9.5 and an inset of about 6.88, which gives the span 7 to 13, right end excluded.
    if (ey > 0) {
      const double q = ey / b;
      // Rounding could push q just over 1, and the root below would then be of a negative number.
      if (q > 1)
        return;
      inset = a - a * std::sqrt(1 - q * q);
    }
  }
  // A centre lying exactly on the edge counts as inside; the small tolerance keeps rounding from
  // dropping it.
  constexpr double eps = 1e-9;
  x0 = ClampToInt(std::ceil(l + inset - 0.5 - eps));
  x1 = ClampToInt(std::floor(r - inset - 0.5 + eps) + 1);
  if (x1 < x0)
    x1 = x0;
}

} // namespace

// ---- clip ----------------------------------------------------------------------------

void TCanvas::SelectClip(const TClipRegion &region) {
  clip_ = region;
  // No picture has a width of -1, so the next RowSpans call rebuilds the spans.
  spansW_ = spansH_ = -1;
}

// Returns one span per target row, built on first use and again after a resize or SelectClip. The
// pointer holds until the next rebuild, and callers must index it with a row inside the target.
const TCanvas::TSpan *TCanvas::RowSpans() {
  const int32_t w = target_.Width(), h = target_.Height();
  if (w == spansW_ && h == spansH_)
    return spans_.data();
  spansW_ = w;
  spansH_ = h;
  spans_.assign(static_cast<size_t>(std::max(h, 0)), TSpan{});
  const TRect b = Normalised(clip_.Bounds);
  double l = b.Left, t = b.Top, r = b.Right, bt = b.Bottom, a = 0, e = 0;
  switch (clip_.Kind) {
  case TClipKind::None:
    l = t = 0;
    r = w;
    bt = h;
    break;
  case TClipKind::Rect:
    break;
  case TClipKind::RoundRect: {
    // A rounded box ends one pixel earlier at the right and bottom than a plain rectangle with the
    // same bounds.
    r -= 1;
    bt -= 1;
    // The corner sizes are full diameters, limited to the box and then halved: a box 20 wide with
    // CornerW 8 gets a semi-axis of 4. If either diameter is under 2, the corners stay square.
    const double cw = std::min(std::abs(static_cast<double>(clip_.CornerW)), r - l);
    const double ch = std::min(std::abs(static_cast<double>(clip_.CornerH)), bt - t);
    if (cw >= 2 && ch >= 2) {
      a = cw / 2;
      e = ch / 2;
    }
    break;
  }
  case TClipKind::Ellipse:
    // Semi-axes of half the box leave no straight side, so the corner quarters meet and form the
    // ellipse.
    a = (r - l) / 2;
    e = (bt - t) / 2;
    break;
  }
  // The limits start reversed, so they stay so when no row has a pixel, and the clip box then
  // comes out empty.
  int32_t minY = std::numeric_limits<int32_t>::max(), maxY = std::numeric_limits<int32_t>::min();
  int32_t minX = minY, maxX = maxY;
  for (int32_t y = 0; y < h; ++y) {
    int32_t x0, x1;
    RoundedBoxSpan(y, l, t, r, bt, a, e, x0, x1);
    // Cutting to the target's width here means that x inside a span needs no further bounds check
    // when painting.
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w);
    if (x1 <= x0)
      continue;
    spans_[y] = {x0, x1};
    minY = std::min(minY, y);
    maxY = std::max(maxY, y + 1);
    minX = std::min(minX, x0);
    maxX = std::max(maxX, x1);
  }
  clipBox_ = minY < maxY ? TRect{minX, minY, maxX, maxY} : TRect{};
  return spans_.data();
}

TRect TCanvas::ClipBox() {
  // Brings the box up to date first, as the target may have been resized since the last call.
  RowSpans();
  return clipBox_;
}

// ---- filling -------------------------------------------------------------------------

void TCanvas::FillSpan(int32_t y, int32_t x0, int32_t x1, uint32_t pixel) {
  // y must already be a valid row, since it is used as an index unchecked; callers take it from
  // the clip box. Marking the picture as modified is left to them too.
  const TSpan &s = RowSpans()[y];
  x0 = std::max(x0, s.X0);
  x1 = std::min(x1, s.X1);
  if (x0 < x1)
    std::fill(target_.Scanline(y) + x0, target_.Scanline(y) + x1, pixel);
}

void TCanvas::PutPixel(int32_t x, int32_t y, uint32_t pixel) {
  // The row is tested before it indexes the spans; the column needs only the span, which lies
  // inside the target.
  if (y < 0 || y >= target_.Height())
    return;
  const TSpan &s = RowSpans()[y];
  if (x >= s.X0 && x < s.X1)
    target_.Scanline(y)[x] = pixel;
}

void TCanvas::FillRect(const TRect &rect) {
  const TRect r = Intersect(Normalised(rect), ClipBox());
  if (r.IsEmpty())
    return;
  const uint32_t pixel = ToPixel(BrushColor);
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    FillSpan(y, r.Left, r.Right, pixel);
  target_.SetModified(true);
}

// Draws four strips one pixel thick inside the rectangle with BrushColor. For {0, 0, 10, 5} these
// are rows 0 and 4 and columns 0 and 9; the corners are simply painted twice.
void TCanvas::FrameRect(const TRect &rect) {
  const TRect r = Normalised(rect);
  if (r.IsEmpty())
    return;
  FillRect({r.Left, r.Top, r.Right, r.Top + 1});
  FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
  FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
  FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
}

void TCanvas::SetPixel(int32_t x, int32_t y, TColor c) {
  if (x < 0 || x >= target_.Width())
    return;
  PutPixel(x, y, ToPixel(c));
  target_.SetModified(true);
}

// Reads regardless of the clip; a position outside the picture gives TColor(0).
TColor TCanvas::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= target_.Width() || y >= target_.Height())
    return TColor(0);
  return FromPixel(target_.Scanline(y)[x]);
}

// ---- polygons ------------------------------------------------------------------------

void TCanvas::FillPolygonWith(std::span<const TPoint> pts, uint32_t pixel) {
  // Fills by the even-odd rule: for each row it collects where the edges cross, sorts the
  // crossings and paints between pairs. Fewer than three points enclose nothing.
  const size_t n = pts.size();
  if (n < 3)
    return;
  int64_t top = pts[0].Y, bottom = pts[0].Y;
  for (const TPoint &p : pts) {
    top = std::min<int64_t>(top, p.Y);
    bottom = std::max<int64_t>(bottom, p.Y);
  }
  const TRect box = ClipBox();
  const int32_t y0 = static_cast<int32_t>(std::max<int64_t>(top, box.Top));
  const int32_t y1 = static_cast<int32_t>(std::min<int64_t>(bottom, box.Bottom));
  std::vector<int64_t> xs;
  xs.reserve(n);
  for (int32_t y = y0; y < y1; ++y) {
    xs.clear();
    for (size_t i = 0; i < n; ++i) {
      const TPoint &a = pts[i], &b = pts[(i + 1) % n];
      // A horizontal edge has no single crossing, and the edges that meet its ends already bound
      // the row.
      if (a.Y == b.Y)
        continue;
      // Ordering the ends by Y gives the same crossing whichever way the edge is listed, so
      // polygons sharing an edge neither overlap nor leave a gap.
      const TPoint &lo = a.Y < b.Y ? a : b, &hi = a.Y < b.Y ? b : a;
      // The lower end is excluded, so a corner where two edges continue downwards counts once and
      // the number of crossings per row stays even.
      if (y < lo.Y || y >= hi.Y)
        continue;
      // The first pixel at or right of the edge's crossing with this row.
      const TInt128 num =
          TInt128::Product(lo.X, hi.Y - static_cast<int64_t>(lo.Y)) +
          TInt128::Product(y - static_cast<int64_t>(lo.Y), static_cast<int64_t>(hi.X) - lo.X);
      // Crossings round up: the edge from (0, 0) to (5, 2) meets row 1 at 2.5 and gives 3, the
      // first pixel when it opens a span and the excluded end when it closes one.
      xs.push_back(CeilDiv(num, static_cast<int64_t>(hi.Y) - lo.Y));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings 2, 5, 7, 9 paint 2 to 4 and 7 to 8 and leave the part between as a hole. The ends
    // are cut to the box before they are narrowed to 32 bits.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int64_t a = std::max<int64_t>(xs[i], box.Left);
      const int64_t b = std::min<int64_t>(xs[i + 1], box.Right);
      if (a < b)
        FillSpan(y, static_cast<int32_t>(a), static_cast<int32_t>(b), pixel);
    }
  }
  target_.SetModified(true);
}

void TCanvas::FillPolygon(std::span<const TPoint> points) {
  FillPolygonWith(points, ToPixel(BrushColor));
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty())
    return;
  FillPolygonWith(points, ToPixel(BrushColor));
  const uint32_t pen = ToPixel(PenColor);
  for (size_t i = 0; i < points.size(); ++i) {
    // The last point joins back to the first. A thin line leaves out its end point, which the next
    // line paints as its start.
    const TPoint a = points[i], b = points[(i + 1) % points.size()];
    if (PenWidth > 1)
      WideLine(a, b, pen);
    else
      ThinLine(a, b, pen);
  }
  if (points.size() == 1 && PenWidth > 1)
    WideLine(points[0], points[0], pen);
  target_.SetModified(true);
}

// ---- lines ---------------------------------------------------------------------------

void TCanvas::MoveTo(int32_t x, int32_t y) {
  penPos_ = {x, y};
}

void TCanvas::LineTo(int32_t x, int32_t y) {
  const TPoint to{x, y};
  if (PenWidth > 1)
    WideLine(penPos_, to, ToPixel(PenColor));
  else
    ThinLine(penPos_, to, ToPixel(PenColor));
  // The pen moves to the end point even though a thin line does not paint it, so the next LineTo
  // starts there and closes the gap.
  penPos_ = to;
  target_.SetModified(true);
}

// Paints one pixel per step along the longer axis, ties going to x, and moves along the other axis
// by exact integer rounding. Clipping only narrows the range of steps, so the visible pixels are
// the same as those of the unclipped line.
void TCanvas::ThinLine(TPoint a, TPoint b, uint32_t pixel) {
  const int64_t dx = static_cast<int64_t>(b.X) - a.X, dy = static_cast<int64_t>(b.Y) - a.Y;
  const int64_t adx = std::abs(dx), ady = std::abs(dy);
  const bool xMajor = adx >= ady;
  const int64_t n = xMajor ? adx : ady; // pixels painted: the end point is left out
  if (n == 0)
    return;
  const int64_t major0 = xMajor ? a.X : a.Y, minor0 = xMajor ? a.Y : a.X;
  const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t minorLen = xMajor ? ady : adx;
  const int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  // Only the steps whose major coordinate lies in the clip box can paint.
  const TRect box = ClipBox();
  if (box.IsEmpty())
    return;
  const int64_t lo = xMajor ? box.Left : box.Top, hi = (xMajor ? box.Right : box.Bottom) - 1;
  // First and last step inside the box. From x = -100 to the right in a box of columns 0 to 639
  // they are 100 and 739; from x = 700 to the left they are 61 and 700, before the limit to the
  // line's own length.
  int64_t i0, i1;
  if (majorStep > 0) {
    i0 = lo - major0;
    i1 = hi - major0;
  } else {
    i0 = major0 - hi;
    i1 = major0 - lo;
  }
  i0 = std::max<int64_t>(i0, 0);
  i1 = std::min<int64_t>(i1, n - 1);
  if (i0 > i1)
    return;
  if (minorLen == 0 && xMajor) { // horizontal: one span
    if (a.Y >= box.Top && a.Y < box.Bottom) {
      // The span needs its left end, which for a leftward line is its last step: from 10 to 5 the
      // steps 0 to 4 cover 6 to 10.
      const int64_t x0 = major0 + (majorStep > 0 ? i0 : -i1);
      FillSpan(a.Y, static_cast<int32_t>(x0), static_cast<int32_t>(x0 + (i1 - i0) + 1), pixel);
    }
    return;
  }
  // Minor offset round(i * minorLen / n), halves away from the start, kept as a quotient
  // and remainder of (2 i minorLen + n) / 2n while i steps on.
  const int64_t den = 2 * n, step = 2 * minorLen;
  // Computes the state at step i0 directly instead of walking there. For (0, 0) to (4, 2) den is 8
  // and step 4, starting with quotient 0 and remainder 4, so the rows are 0, 1, 1, 2.
  const TInt128::TDivision start = (TInt128::Product(2 * i0, minorLen) + n).DivideBy(den);
  int64_t off = start.Quotient, rem = start.Remainder;
  const TSpan *spans = RowSpans();
  for (int64_t i = i0; i <= i1; ++i) {
    const int64_t mj = major0 + i * majorStep, mn = minor0 + off * minorStep;
    const int64_t px = xMajor ? mj : mn, py = xMajor ? mn : mj;
    // The row test must come first, because py indexes the spans.
    if (py >= box.Top && py < box.Bottom && px >= spans[py].X0 && px < spans[py].X1)
      target_.Scanline(static_cast<int32_t>(py))[px] = pixel;
    rem += step;
    // One subtraction is enough: minorLen is at most n, so step never exceeds den.
    if (rem >= den) {
      rem -= den;
      ++off;
    }
  }
}

// Paints a line with round ends: on each row it joins the cuts through the two end discs and
// through the rectangle between them. That shape is convex, so a row's cut is a single interval
// and the outermost ends suffice.
void TCanvas::WideLine(TPoint pa, TPoint pb, uint32_t pixel) {
  const TRect box = ClipBox();
  if (box.IsEmpty())
    return;
  const double r = PenWidth / 2.0;
  // An even width has no middle pixel, so the centre moves half a pixel up and left: a horizontal
  // line of width 2 at y = 5 covers rows 4 and 5, one of width 3 rows 4 to 6.
  const double shift = (PenWidth % 2 == 0) ? -0.5 : 0.0;
  const double ax = pa.X + shift, ay = pa.Y + shift, bx = pb.X + shift, by = pb.Y + shift;
  const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  constexpr double eps = 1e-9;
  const double yTop = std::max<double>(std::ceil(std::min(ay, by) - r - eps), box.Top);
  const double yEnd = std::min<double>(std::floor(std::max(ay, by) + r + eps), box.Bottom - 1);
  for (double yy = yTop; yy <= yEnd; yy += 1) {
    double xl = std::numeric_limits<double>::infinity(), xr = -xl;
    auto disc = [&](double cx, double cy) {
      // v is the square of half the chord at this row; a slightly negative value is rounding at
      // the disc's rim and counts as 0.
      const double v = r * r - (yy - cy) * (yy - cy);
      if (v < -eps)
        return;
      const double hw = std::sqrt(std::max(v, 0.0));
      xl = std::min(xl, cx - hw);
      xr = std::max(xr, cx + hw);
    };
    disc(ax, ay);
    disc(bx, by);
    if (len > 0) {
      // Points (x, yy) with 0 <= (p - a).d <= |d|^2 and |(p - a) x d| <= r |d|.
      double lo = -std::numeric_limits<double>::infinity(), hi = -lo;
      bool empty = false;
      // Each call narrows lo and hi to the x values that meet one condition. When c is practically
      // 0, x has no influence, so the condition either holds for the whole row or empties it.
      auto band = [&](double c, double e, double from, double to) {
        // from <= c x + e <= to
        if (std::abs(c) < 1e-12) {
          if (e < from - eps || e > to + eps)
            empty = true;
          return;
        }
        double u = (from - e) / c, v = (to - e) / c;
        // A negative c reverses the two limits.
        if (u > v)
          std::swap(u, v);
        lo = std::max(lo, u);
        hi = std::min(hi, v);
      };
      // The first band keeps the points between the two ends, the second those within r of the
      // line; both are scaled by the length to avoid dividing by it.
      band(dx, -ax * dx + (yy - ay) * dy, 0, dx * dx + dy * dy);
      band(dy, -ax * dy - (yy - ay) * dx, -r * len, r * len);
      if (!empty && lo <= hi + eps) {
        xl = std::min(xl, lo);
        xr = std::max(xr, hi);
      }
    }
    if (xl > xr)
      continue;
    // Both ends of the interval are inclusive, hence the + 1: 3.2 to 6.0 paints pixels 4 to 6.
    const double x0 = std::max<double>(std::ceil(xl - eps), box.Left);
    const double x1 = std::min<double>(std::floor(xr + eps) + 1, box.Right);
    if (x0 < x1)
      FillSpan(static_cast<int32_t>(yy), static_cast<int32_t>(x0), static_cast<int32_t>(x1), pixel);
  }
}

// ---- copies --------------------------------------------------------------------------

void TCanvas::Blit(int32_t x, int32_t y, const TBitmap &src, const TRect &srcRect, bool keyed,
                   uint32_t key) {
  // Source part inside the source picture, moved along with the target position.
  TRect s = Intersect(Normalised(srcRect), {0, 0, src.Width(), src.Height()});
  if (s.IsEmpty())
    return;
  // The offset comes from the uncut source rectangle, so trimming does not shift the picture: with
  // x = 10 and Left = -5, source column 0 still lands on 15.
  const int64_t ox = static_cast<int64_t>(x) - srcRect.Left,
                oy = static_cast<int64_t>(y) - srcRect.Top;
  const TRect box = ClipBox();
  const int64_t dl = std::max<int64_t>(s.Left + ox, box.Left);
  const int64_t dt = std::max<int64_t>(s.Top + oy, box.Top);
  const int64_t dr = std::min<int64_t>(s.Right + ox, box.Right);
  const int64_t db = std::min<int64_t>(s.Bottom + oy, box.Bottom);
  if (dl >= dr || dt >= db)
    return;
  const TSpan *spans = RowSpans();
  const bool same = &src == &target_;
  // Copying a picture onto itself: walk rows away from the overlap.
  const bool upward = same && oy > 0;
  // Whole rows of equally wide pictures inside a rectangular clip are one block.
  const int64_t blockPixels = (db - dt) * (dr - dl);
  const int64_t bytes = blockPixels * int64_t(sizeof(uint32_t));
  // Keyed copies have to read the target, and a copy within one picture may overlap, so neither
  // streams.
  const bool streaming = !keyed && !same && Streams(bytes);
  // With all three widths equal the rows follow each other without a gap in both pictures. The
  // limit on blockPixels is there because the row functions take a 32-bit count.
  if (!keyed && !same && (clip_.Kind == TClipKind::None || clip_.Kind == TClipKind::Rect) &&
      dr - dl == target_.Width() && dr - dl == src.Width() && blockPixels < INT32_MAX) {
    uint32_t *d = target_.Scanline(static_cast<int32_t>(dt));
    const uint32_t *p = src.Scanline(static_cast<int32_t>(dt - oy));
    // The library copy is reached only when the cache holds at least 8 MiB; with a smaller one a
    // copy of 4 MiB already streams.
    if (streaming) {
      StreamRow(d, p, static_cast<int32_t>(blockPixels));
      StreamFence();
    } else if (bytes >= kLibraryCopyBytes) {
      std::memcpy(d, p, static_cast<size_t>(bytes));
    } else {
      CopyRow(d, p, static_cast<int32_t>(blockPixels));
    }
    target_.SetModified(true);
    return;
  }
  if (!same && !streaming && (clip_.Kind == TClipKind::None || clip_.Kind == TClipKind::Rect)) {
    // Every row of the clip box spans it whole: the rows differ by their start only.
    // Small sprites and the scattered rectangles of a tick are many short rows, where
    // the general loop's work per row costs more than the copy.
    const auto n = static_cast<int32_t>(dr - dl);
    const auto dStride = static_cast<ptrdiff_t>(target_.Width());
    const auto sStride = static_cast<ptrdiff_t>(src.Width());
    uint32_t *d = target_.Scanline(static_cast<int32_t>(dt)) + dl;
    const uint32_t *p = src.Scanline(static_cast<int32_t>(dt - oy)) + (dl - ox);
    const int64_t rows = db - dt;
    for (int64_t i = 0;;) {
      // The test keeps the prefetch addresses inside the rows being copied.
      if (i + kPrefetchRows < rows) {
        __builtin_prefetch(d + kPrefetchRows * dStride, 1);
        __builtin_prefetch(p + kPrefetchRows * sStride, 0);
      }
      if (keyed)
        KeyedRow(d, p, n, key);
      else
        CopyRow(d, p, n);
      if (++i == rows)
        break; // no pointer past the last row
      d += dStride;
      p += sStride;
    }
    target_.SetModified(true);
    return;
  }
  // Handles what is left: copies within one picture, clips with curved edges, and streaming copies
  // that are not one block. Moving a picture down within itself runs from the last row up, so no
  // source row is overwritten before it is read.
  for (int64_t i = 0; i < db - dt; ++i) {
    const int32_t ty = static_cast<int32_t>(upward ? db - 1 - i : dt + i);
    // The source pointer below moves in by the same distance as x0, so pixels keep their place
    // when the span cuts the row.
    const int32_t x0 = static_cast<int32_t>(std::max<int64_t>(dl, spans[ty].X0));
    const int32_t x1 = static_cast<int32_t>(std::min<int64_t>(dr, spans[ty].X1));
    if (x0 >= x1)
      continue;
    uint32_t *d = target_.Scanline(ty) + x0;
    const uint32_t *p = src.Scanline(static_cast<int32_t>(ty - oy)) + (x0 - ox);
    const int32_t n = x1 - x0;
    if (!upward && i + kPrefetchRows < db - dt) {
      // Rows lie a page apart: the processor fetches along a row but not the next one.
      const int32_t ahead = kPrefetchRows * target_.Width(), aheadSrc = kPrefetchRows * src.Width();
      // Its first line is enough: from there the processor goes on along the row.
      __builtin_prefetch(d + ahead, 1);
      __builtin_prefetch(p + aheadSrc, 0);
    }
    if (streaming)
      StreamRow(d, p, n);
    else if (!keyed)
      CopyRow(d, p, n);
    else if (!same || oy != 0 || ox <= 0)
      KeyedRow(d, p, n, key);
    else {
      // Moving right within the same row would overwrite source pixels still to be read, so the
      // row is copied aside first.
      std::vector<uint32_t> row(p, p + n);
      KeyedRow(d, row.data(), n, key);
    }
  }
  // One fence after the last row covers the streaming stores of the whole copy.
  if (streaming)
    StreamFence();
  target_.SetModified(true);
}

void TCanvas::CopyRect(int32_t x, int32_t y, const TBitmap &src, const TRect &srcRect) {
  Blit(x, y, src, srcRect, false, 0);
}

void TCanvas::Draw(int32_t x, int32_t y, const TBitmap &src) {
  Blit(x, y, src, {0, 0, src.Width(), src.Height()}, false, 0);
}

void TCanvas::DrawKeyed(int32_t x, int32_t y, const TBitmap &src, const TRect &srcRect,
                        TColor key) {
  Blit(x, y, src, srcRect, true, ToPixel(key));
}

// Scales by picking one source pixel per target pixel, without blending. Columns are worked out
// once in map and reused by each row; parts of sr outside the source picture leave the target
// untouched.
void TCanvas::Stretch(const TRect &dst, const TBitmap &srcIn, const TRect &sr, bool keyed,
                      uint32_t key) {
  if (dst.IsEmpty() || sr.IsEmpty() || srcIn.Empty())
    return;
  // Stretching a picture onto itself reads from a copy.
  TBitmap copy;
  const TBitmap *srcp = &srcIn;
  if (&srcIn == &target_) {
    copy.Assign(const_cast<TBitmap &>(srcIn));
    srcp = &copy;
  }
  const TBitmap &src = *srcp;
  const TRect box = ClipBox();
  const TRect d = Intersect(dst, box);
  if (d.IsEmpty())
    return;
  // A damaged scene's target can be wider than 32 bits hold.
  const int64_t dw = int64_t{dst.Right} - dst.Left, dh = int64_t{dst.Bottom} - dst.Top;
  const int64_t sw = int64_t{sr.Right} - sr.Left, sh = int64_t{sr.Bottom} - sr.Top;
  // Maps the centre of target pixel i to a source pixel. Shrinking 4 pixels to 2 picks 1 and 3;
  // enlarging 2 to 4 picks 0, 0, 1, 1. i is not negative, as d lies inside dst.
  auto sample = [](int64_t i, int64_t from, int64_t srcLen, int64_t dstLen) {
    return from + TInt128::Product(2 * i + 1, srcLen).DivideBy(2 * dstLen).Quotient;
  };
  // Source column of every target column in d; columns that fall outside the source
  // picture are cut off at either end (sampling is monotonic).
  std::vector<int32_t> map(static_cast<size_t>(d.Width()));
  int32_t cl = d.Left, cr = d.Right;
  for (int32_t tx = d.Left; tx < d.Right; ++tx) {
    const int64_t sx = sample(int64_t{tx} - dst.Left, sr.Left, sw, dw);
    // Entries for columns outside the source are never read, because cl and cr exclude them.
    if (sx < 0)
      cl = tx + 1;
    else if (sx >= src.Width()) {
      cr = std::min(cr, tx);
      break;
    }
    map[tx - d.Left] = static_cast<int32_t>(sx);
  }
  if (cl >= cr)
    return;
  const TSpan *spans = RowSpans();
  int64_t prevSy = -1;
  int32_t prevY = -1, prevX0 = 0, prevX1 = 0;
  for (int32_t ty = d.Top; ty < d.Bottom; ++ty) {
    const int64_t sy = sample(int64_t{ty} - dst.Top, sr.Top, sh, dh);
    if (sy < 0 || sy >= src.Height())
      continue;
    const int32_t x0 = std::max(cl, spans[ty].X0), x1 = std::min(cr, spans[ty].X1);
    if (x0 >= x1)
      continue;
    uint32_t *out = target_.Scanline(ty) + x0;
    // When enlarging, neighbouring rows often sample the same source row, so the finished one is
    // copied: 10 rows stretched to 40 under a rectangular clip gather each source row once and
    // copy it three times. Spans must match, and keyed rows are excluded because the row above
    // also holds its own background.
    if (!keyed && sy == prevSy && prevY >= 0 && x0 == prevX0 && x1 == prevX1) {
      CopyRow(out, target_.Scanline(prevY) + x0, x1 - x0);
    } else {
      const uint32_t *row = src.Scanline(static_cast<int32_t>(sy));
      // map starts at d.Left, not at the span, so the pointer moves to the entry of x0.
      const int32_t *m = map.data() + (x0 - d.Left);
      if (keyed)
        GatherKeyedRow(out, row, m, x1 - x0, key);
      else
        GatherRow(out, row, m, x1 - x0);
    }
    prevSy = sy;
    prevY = ty;
    prevX0 = x0;
    prevX1 = x1;
  }
  target_.SetModified(true);
}

void TCanvas::StretchDraw(const TRect &dst, const TBitmap &src, const TRect &srcRect) {
  Stretch(dst, src, srcRect, false, 0);
}

void TCanvas::StretchDraw(const TRect &dst, const TBitmap &src) {
  Stretch(dst, src, {0, 0, src.Width(), src.Height()}, false, 0);
}

void TCanvas::StretchDrawKeyed(const TRect &dst, const TBitmap &src, const TRect &srcRect,
                               TColor key) {
  Stretch(dst, src, srcRect, true, ToPixel(key));
}

} // namespace vis
