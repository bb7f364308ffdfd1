#pragma once

namespace vis {

// Makes FreeType the engine's text rasteriser. False, with text frames left empty,
// when FreeType or fontconfig cannot start.
bool InstallFreeTypeTextRasterizer();

} // namespace vis
