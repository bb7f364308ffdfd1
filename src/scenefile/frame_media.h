#pragma once
#include "base/byte_reader.h"
#include "images/avi_image.h"

#include <cstdint>

namespace vis {

class TFrame;

// Loads a frame's media block of mediaSize bytes (mediaSize > 0) by the frame's
// MediaFormat: JPEG into Picture, GIF and AVI into a new Media object that shows its
// first picture in Picture. Throws TReadError for a short or undecodable block and
// for a format other than JPEG, GIF or AVI (its bytes could not be stepped over).
void LoadFrameMedia(TFrame &frame, ByteReader &r, int32_t mediaSize);

} // namespace vis
