/*
 * Compresses pixels from a callback into a JPEG held in memory with libjpeg, and can then rewrite
 * the size in the finished file's frame header. Forcing baseline tables makes EncodeJpeg write the
 * 0xFFC0 frame header that ClaimJpegSize searches for.
 */
#include "support/jpeg_encode.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace vis::test {

std::vector<uint8_t> EncodeJpeg(int w, int h, const TPixelSource &pixel, int quality,
                                const std::vector<std::string> &comments) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char *buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output and updates buffer and size when it finishes, so they are read
  // only after jpeg_finish_compress and released with free.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // Markers must follow jpeg_start_compress and precede the first scanline.
  for (const std::string &c : comments)
    jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const JOCTET *>(c.data()),
                      static_cast<unsigned>(c.size()));
  std::vector<JSAMPLE> row(static_cast<size_t>(w) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = pixel(x, y);
      row[3 * x] = (p >> 16) & 0xFF;
      row[3 * x + 1] = (p >> 8) & 0xFF;
      row[3 * x + 2] = p & 0xFF;
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

void ClaimJpegSize(std::vector<uint8_t> &jpeg, uint16_t w, uint16_t h) {
  // The bound keeps i + 8 inside the data; without a match nothing changes. A width of 40000
  // (0x9C40) is stored high byte first, as 0x9C, 0x40.
  for (size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) { // length, precision, height, width
      jpeg[i + 5] = static_cast<uint8_t>(h >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(h);
      jpeg[i + 7] = static_cast<uint8_t>(w >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(w);
      return;
    }
}

} // namespace vis::test
