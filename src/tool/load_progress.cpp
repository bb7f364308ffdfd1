/*
 * Wraps the streams a load reads from, so that reading itself drives the progress bar. Each
 * wrapper forwards its calls and counts what was read; after enough reads or bytes it calls Moved,
 * which looks at the clock and may call Draw. Watch comes first, since it finds out whether the
 * container is compressed, then WatchRecord. Both return streams that this object owns, so it must
 * outlive their use.
 */
#include "tool/load_progress.h"

#include "tool/tool_port.h"

#include <algorithm>
#include <cstdio>

namespace vis::tool {

namespace {
using namespace std::chrono_literals;
constexpr auto kQuietTime = 500ms; // short loads show nothing
constexpr auto kRedrawTime = 100ms;
constexpr int kBarWidth = 30;
// Reaching either limit leads to a look at the clock, so many tiny reads and a few large ones both
// keep the bar moving without a clock call per read.
constexpr int kReadsBetweenChecks = 256;
constexpr size_t kBytesBetweenChecks = 256 * 1024;
} // namespace

class TLoadProgress::Watched : public TStream {
public:
  Watched(TStream &inner, TLoadProgress &owner) : inner_(inner), owner_(owner) {}
  size_t Read(void *dst, size_t n) override {
    const size_t got = inner_.Read(dst, n);
    Counted(got);
    return got;
  }
  const uint8_t *ReadInPlace(size_t n) override {
    const uint8_t *p = inner_.ReadInPlace(n);
    if (p)
      Counted(n);
    return p;
  }
  void Seek(int64_t position) override { inner_.Seek(position); }
  int64_t Position() const override { return inner_.Position(); }
  int64_t Size() const override { return inner_.Size(); }
  double Fraction() const {
    // An empty stream counts as fully read, which also avoids a division by zero.
    return Size() > 0 ? std::clamp(static_cast<double>(Position()) / Size(), 0.0, 1.0) : 1.0;
  }

private:
  void Counted(size_t n) {
    bytes_ += n;
    if (++reads_ >= kReadsBetweenChecks || bytes_ >= kBytesBetweenChecks) {
      reads_ = 0;
      bytes_ = 0;
      owner_.Moved();
    }
  }

  TStream &inner_;
  TLoadProgress &owner_;
  int reads_ = 0;
  size_t bytes_ = 0;
};

TLoadProgress::TLoadProgress(std::string label)
    : TLoadProgress(std::move(label), StandardErrorIsTerminal()) {}

TLoadProgress::TLoadProgress(std::string label, bool enabled)
    : label_(std::move(label)), enabled_(enabled), start_(std::chrono::steady_clock::now()),
      last_(start_) {}

TLoadProgress::~TLoadProgress() {
  Done();
}

TStream &TLoadProgress::Watch(TStream &container) {
  // The first byte says whether the record comes in compressed chunks.
  const int64_t at = container.Position();
  uint8_t flag = 0;
  compressed_ = container.Read(&flag, 1) == 1 && flag != 0;
  // The reader of the container expects the flag byte too, so the position is put back. The peek
  // goes to the unwrapped stream and is not counted.
  container.Seek(at);
  container_ = std::make_unique<Watched>(container, *this);
  return *container_;
}

TStream &TLoadProgress::WatchRecord(TStream &plain) {
  // Wrapping the same stream again would count its reads twice, and setting record_ would make the
  // bar start at half.
  if (container_ && &plain == container_.get())
    return plain; // a plain container: the record is read from the container stream
  record_ = std::make_unique<Watched>(plain, *this);
  return *record_;
}

void TLoadProgress::Moved() {
  if (!enabled_ || done_)
    return;
  const auto now = std::chrono::steady_clock::now();
  // The redraw interval applies only once something is drawn; the first bar waits for the quiet
  // time alone.
  if (now - start_ < kQuietTime || (drawn_ && now - last_ < kRedrawTime))
    return;
  last_ = now;
  // A compressed scene is decoded first and read afterwards: half the bar each.
  double fraction = container_ ? container_->Fraction() : 0;
  // With a quarter of the decoded record read, this gives 0.5 + 0.5 * 0.25 = 0.625, drawn as 62%
  // with 18 of 30 marks.
  if (record_)
    fraction = 0.5 + 0.5 * record_->Fraction();
  else if (compressed_)
    fraction *= 0.5;
  Draw(fraction);
}

// Needs Watch or WatchRecord to have run, as otherwise there is no stream to take the position
// from.
void TLoadProgress::Draw(double fraction) {
  const int filled = std::clamp(static_cast<int>(fraction * kBarWidth), 0, kBarWidth);
  const TStream *s = record_ ? static_cast<TStream *>(record_.get()) : container_.get();
  const double mb = static_cast<double>(s->Position()) / (1 << 20);
  const double total = static_cast<double>(s->Size()) / (1 << 20);
  std::fprintf(stderr, "\r%s [%s%s] %3d%%  %s %.1f of %.1f MB ", label_.c_str(),
               std::string(filled, '#').c_str(), std::string(kBarWidth - filled, '.').c_str(),
               static_cast<int>(fraction * 100), compressed_ && !record_ ? "decoding" : "reading",
               mb, total);
  std::fflush(stderr);
  drawn_ = true;
}

void TLoadProgress::Done() {
  if (done_)
    return;
  done_ = true;
  if (drawn_) {
    // Blanks the line by overwriting it. Besides label and bar, the fixed text takes up to 27
    // characters, so 40 leaves 13 for the two megabyte figures.
    std::fprintf(stderr, "\r%s\r", std::string(label_.size() + kBarWidth + 40, ' ').c_str());
    std::fflush(stderr);
  }
}

} // namespace vis::tool
