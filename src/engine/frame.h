#pragma once
#include "base/ansi_text.h"
#include "base/colour.h"
#include "base/rect.h"
#include "base/stream.h"
#include "engine/shape_frame_render.h"
#include "engine/stored_blocks.h"
#include "engine/text_render.h"
#include "images/avi_image.h"
#include "images/gif_file.h"
#include "images/min_gdi_bitmap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace vis {

class TSprite;

enum TFrameKind : int32_t {
  fkPicture = 1,
  fkText = 2,
  fkDrawing = 3,
  fkRectangle = 4,
  fkEllipse = 5,
  fkLine = 6,
};

enum TMediaFormat : int32_t { mfJpeg = 1, mfGif = 2, mfAvi = 3 };

// A stored group of authoring parameters that playback does not use: three texts
// and 428 bytes of values, kept as they are.
struct TParamGroup {
  static constexpr size_t DataSize = 428;
  AnsiString Text1, Text2, Text3;
  std::array<uint8_t, DataSize> Data{};
};

// The animated source of a GIF or AVI frame, or none.
using TFrameMedia =
    std::variant<std::monostate, std::unique_ptr<TGifFile>, std::unique_ptr<TAVIImage>>;

// One picture of a sprite: a stored bitmap or media block, or a text or shape the
// frame renders itself.
class TFrame : public TTextParams, public TShapeFrameParams {
public:
  TFrame();
  virtual ~TFrame();
  TFrame(const TFrame &) = delete;
  TFrame &operator=(const TFrame &) = delete;

  // Reads the frame record and prepares the frame for drawing. Without pictures the
  // media and bitmap blocks are skipped and nothing is rendered.
  virtual void LoadFromStream(TStream &stream, bool withPictures);
  // Makes Image a copy of Picture.
  virtual void RebuildImage();

  // --- Drawing and animation (frame_drawing.cpp, frame_advance.cpp) ---
  // Draws Image into target at (x, y) with the scale factors; the visible area is
  // (0, 0, visibleWidth, visibleHeight).
  virtual void Draw(TBitmap &target, int32_t x, int32_t y, double scaleX, double scaleY,
                    int32_t visibleWidth, int32_t visibleHeight);
  // Re-renders a text frame's Picture from its text parameters.
  virtual void RenderText();
  // -1 advances a GIF or AVI source by time; any other value shows that sub-picture.
  virtual void Advance(int32_t index);
  // Re-renders a rectangle or ellipse frame's Picture and Image.
  virtual void RenderShape();

  // --- Stored fields ---
  int32_t Duration = 4;
  int32_t TransparentX = 0, TransparentY = 0; // key pixel; negative: none
  AnsiString FileName;
  // Kind (TFrameKind), Width, Height, the text, shape, line and key fields are the
  // bases', as the text and shape renderers take them.
  bool HasMedia = false;
  int32_t MediaFormat = 0; // TMediaFormat
  TParamGroup ParamGroup1, ParamGroup2;
  int32_t SpareValue = 0;
  uint8_t SpareFlag = 0;
  // The record's blocks as stored; kept only when the scene's KeepStoredBlocks is set.
  TStoredFrameBlocks Stored;

  // --- Runtime fields ---
  // The picture as loaded or rendered; freed once Image has been made from it.
  std::unique_ptr<TMinGDIBitmap> Picture;
  // The prepared copy that is drawn; GIF and AVI sub-pictures go straight into it.
  std::unique_ptr<TMinGDIBitmap> Image;
  // The JPEG file of a JPEG frame (GIF data is dropped after decoding).
  std::vector<uint8_t> MediaData;
  TFrameMedia Media;
  int32_t MediaCounter = 0;
  bool Discarded = false;     // the stored bitmap was skipped for lack of resources
  bool PictureStored = false; // the record held a picture (media or bitmap)
  bool HasTransparentColor = false;
  TColor TransparentColor{0};
  bool PictureChanged = false;
  TSprite *Sprite = nullptr;

  TGifFile *GifMedia() const;
  TAVIImage *AviMedia() const;

  // Renders Picture for a frame whose record stored none, by Kind (reading uses it).
  void RenderUnstoredPicture();

private:
  void AdvanceGif(TGifFile &gif, int32_t index);
  void AdvanceAvi(TAVIImage &clip, int32_t index);
};

} // namespace vis
