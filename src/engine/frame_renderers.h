#pragma once
#include <functional>

namespace vis {

class TFrame;

// The renderers that draw the pictures of text, shape and line frames into the
// frame's Picture. The text and shape units install them; a renderer left empty
// leaves the picture as the frame prepared it (sized and filled).
struct TFrameRenderers {
  std::function<void(TFrame &)> Text;  // sizes Picture to the text and renders it
  std::function<void(TFrame &)> Shape; // rectangle and ellipse kinds
  std::function<void(TFrame &)> Line;  // may resize Picture to the line
};

TFrameRenderers &FrameRenderers();

} // namespace vis
