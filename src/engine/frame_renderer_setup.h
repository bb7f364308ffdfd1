#pragma once

namespace vis {

// Puts the text, shape and line renderers into FrameRenderers(). Runs by itself when
// the program starts; calling it again restores them after a test replaced them.
void InstallFrameRenderers();

} // namespace vis
