#include "tool/progress_bar.h"

#include "tool/tool_port.h"

#include <cstdio>

namespace vis::tool {

TProgressBar::TProgressBar(std::string label, int64_t total)
    : label_(std::move(label)), total_(total), enabled_(StandardErrorIsTerminal()) {}

TProgressBar::~TProgressBar() {
  Finish();
}

void TProgressBar::Update(int64_t done) {
  done_ = done;
  Draw(false);
}

void TProgressBar::Finish() {
  if (finished_)
    return;
  finished_ = true;
  if (!enabled_ || shown_ == 0)
    return;
  Draw(true);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void TProgressBar::Draw(bool force) {
  if (!enabled_)
    return;
  // One column short of the width: a full line would wrap on some terminals.
  const std::string line = FormatProgressLine(label_, done_, total_, StandardErrorColumns() - 1);
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - start_)
                       .count();
  if (!throttle_.Due(line, now) && !force)
    return;
  // Spaces over what a longer earlier line left (the terminal may have narrowed).
  std::string out = "\r" + line;
  if (line.size() < shown_)
    out.append(shown_ - line.size(), ' ');
  shown_ = line.size();
  std::fputs(out.c_str(), stderr);
  std::fflush(stderr);
}

} // namespace vis::tool
