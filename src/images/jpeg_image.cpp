/*
 * Decodes JPEG data held in memory into a TBitmap through libjpeg, either as 24-bit colour or as
 * 8-bit indexed pixels with a palette. The load methods replace sourceData_ and the setters change
 * one option; both then call Decode, which runs the whole decompression again from the stored
 * bytes. Decode packs the bytes, options and callback into a DecodeJob for RunDecode, the one
 * function that drives a libjpeg decompressor. Fatal libjpeg errors travel by longjmp inside
 * RunDecode and come back as false plus a message, and Decode turns that into an exception.
 */
#include "images/jpeg_image.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace vis {
namespace {

// Larger pictures are refused before any pixel memory is taken.
constexpr int64_t kMaxPixels = 64ll * 1024 * 1024;

// libjpeg reports fatal errors through error_exit, which must not return: it jumps
// back to the decoder, which cleans up and throws. No C++ object lives in the frames
// the jump skips.
struct ErrorManager {
  // Must stay the first member: libjpeg only knows the jpeg_error_mgr pointer, and ErrorExit casts
  // it back to ErrorManager to reach the jump buffer.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo) {
  auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings are counted by the standard emit_message; nothing is printed.
void OutputMessage(j_common_ptr) {}

// Takes one byte from the source manager, refilling its buffer when it is empty. False means that
// the source could not supply more data.
bool NextByte(j_decompress_ptr cinfo, uint8_t &byte) {
  jpeg_source_mgr *src = cinfo->src;
  if (src->bytes_in_buffer == 0 && !(*src->fill_input_buffer)(cinfo))
    return false;
  byte = *src->next_input_byte++;
  --src->bytes_in_buffer;
  return true;
}

// Comment markers: a 2-byte big-endian length that counts itself, then the text.
boolean SkipComment(j_decompress_ptr cinfo) {
  uint8_t hi = 0, lo = 0;
  if (!NextByte(cinfo, hi) || !NextByte(cinfo, lo))
    return FALSE;
  // Bytes 0x01 0x02 give 258, of which 2 are the length itself, so 256 bytes are skipped. A length
  // of 2 or less skips nothing.
  const long length = (static_cast<long>(hi) << 8) | lo;
  if (length > 2)
    (*cinfo->src->skip_input_data)(cinfo, length - 2);
  return TRUE;
}

struct Settings {
  uint8_t colorMode, dctMethod, ditherMode;
  bool fastDecode, grayscale, noSmoothing, onePass;
};

void ApplySettings(jpeg_decompress_struct &cinfo, const Settings &s) {
  cinfo.err->trace_level = 0;
  // Mode 0 asks for 16 colours and mode 1 for 256; other values leave the quantiser off.
  if (s.colorMode == 0 || s.colorMode == 1) {
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = s.colorMode == 0 ? 16 : 256;
  }
  switch (s.dctMethod) {
  case 0:
    cinfo.dct_method = JDCT_ISLOW;
    break;
  case 1:
    cinfo.dct_method = JDCT_IFAST;
    break;
  case 2:
    cinfo.dct_method = JDCT_FLOAT;
    break;
  default:
    break;
  }
  switch (s.ditherMode) {
  case 0:
    cinfo.dither_mode = JDITHER_NONE;
    break;
  case 1:
    cinfo.dither_mode = JDITHER_FS;
    break;
  case 2:
    cinfo.dither_mode = JDITHER_ORDERED;
    break;
  default:
    break;
  }
  // Comes after the two switches because it overrides their DCT and dither choices.
  if (s.fastDecode) {
    cinfo.two_pass_quantize = FALSE;
    cinfo.dither_mode = JDITHER_ORDERED;
    if (!cinfo.quantize_colors)
      cinfo.desired_number_of_colors = 216;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
  }
  if (s.grayscale)
    cinfo.out_color_space = JCS_GRAYSCALE;
  if (s.noSmoothing)
    cinfo.do_fancy_upsampling = FALSE;
  if (s.onePass)
    cinfo.two_pass_quantize = FALSE;
}

// Lives in the caller's frame, so its std::function is not skipped by a longjmp inside RunDecode.
// The bytes behind data must stay valid until RunDecode returns.
struct DecodeJob {
  const uint8_t *data;
  size_t size;
  Settings settings;
  int32_t progressStep;
  std::function<void()> progress;
  TBitmap *out; // receives the picture
  int warnings; // set on success
  char error[JMSG_LENGTH_MAX];
};

// The palette the 8-bit output carries: the quantiser's colours or a grey ramp,
// padded to 256 entries as the bitmap writer pads them.
std::vector<TColor> OutputPalette(const jpeg_decompress_struct &cinfo) {
  std::vector<TColor> palette;
  if (cinfo.quantize_colors) {
    for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
      // A quantised greyscale picture has a single colour component, so only colormap[0] exists
      // and supplies all three channels.
      if (cinfo.out_color_components == 3)
        palette.push_back(
            TColor::FromRgb(cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]));
      else
        palette.push_back(
            TColor::FromRgb(cinfo.colormap[0][i], cinfo.colormap[0][i], cinfo.colormap[0][i]));
    }
  } else {
    for (int i = 0; i < 256; ++i)
      palette.push_back(TColor::FromRgb(i, i, i));
  }
  palette.resize(256, TColor(0));
  return palette;
}

// Returns false with job.error set on a fatal libjpeg error. Only trivially
// destructible locals live between setjmp and the jump.
bool RunDecode(DecodeJob &job) {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = ErrorExit;
  err.pub.output_message = OutputMessage;
  err.message[0] = '\0';
  // Zero on the first pass; non-zero when a longjmp lands here. The message is copied into the job
  // because err ends with this frame.
  if (setjmp(err.jump)) {
    std::snprintf(job.error, sizeof job.error, "%s", err.message);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_set_marker_processor(&cinfo, JPEG_COM, SkipComment);
  ApplySettings(cinfo, job.settings);
  jpeg_mem_src(&cinfo, job.data, static_cast<unsigned long>(job.size));
  jpeg_read_header(&cinfo, TRUE);
  // Needed a second time: jpeg_read_header resets the decompression parameters to libjpeg's
  // defaults for the file, which drops the options set before it.
  ApplySettings(cinfo, job.settings);
  // Before the decoder takes its buffers: the two-pass quantiser and progressive files
  // keep a whole picture's worth.
  jpeg_calc_output_dimensions(&cinfo);
  // Multiplied in 64 bits, since two 16-bit dimensions can overflow an int32_t product. 8192 x
  // 8192 is exactly the limit and passes.
  if (static_cast<int64_t>(cinfo.image_width) * cinfo.image_height > kMaxPixels ||
      static_cast<int64_t>(cinfo.output_width) * cinfo.output_height > kMaxPixels) {
    std::snprintf(err.message, sizeof err.message, "Image too big");
    std::longjmp(err.jump, 1);
  }
  jpeg_start_decompress(&cinfo);
  const bool colour = cinfo.out_color_space == JCS_RGB && cinfo.out_color_components == 3;
  const bool grey = cinfo.out_color_space == JCS_GRAYSCALE;
  // CMYK output, for instance, which libjpeg selects by default for CMYK files, ends here.
  if (!colour && !grey) {
    std::snprintf(err.message, sizeof err.message, "BMP output must be grayscale or RGB");
    std::longjmp(err.jump, 1);
  }
  const bool indexed = cinfo.quantize_colors || grey;
  const int32_t width = static_cast<int32_t>(cinfo.output_width);
  const int32_t height = static_cast<int32_t>(cinfo.output_height);
  job.out->SetSize(width, height);
  if (indexed) {
    job.out->SetPixelFormat(TPixelFormat::pf8bit);
    job.out->SetPalette(OutputPalette(cinfo));
  } else {
    job.out->SetPixelFormat(TPixelFormat::pf24bit);
  }
  uint32_t lut[256];
  for (int i = 0; i < 256; ++i)
    lut[i] = indexed ? ToPixel(job.out->Palette()[i]) : 0;
  const int components = indexed ? 1 : 3;
  // One row from the image pool, which libjpeg releases itself, so the error path has no row
  // buffer to free.
  JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(width * components), 1);
  int lastPercent = 0;
  while (cinfo.output_scanline < cinfo.output_height) {
    const JDIMENSION y = cinfo.output_scanline;
    const JDIMENSION got = jpeg_read_scanlines(&cinfo, rows, 1);
    if (got == 1) {
      uint32_t *dst = job.out->Scanline(static_cast<int32_t>(y));
      const JSAMPLE *src = rows[0];
      for (int32_t x = 0; x < width; ++x)
        dst[x] = indexed ? lut[src[x]]
                         : (static_cast<uint32_t>(src[3 * x]) << 16) | (src[3 * x + 1] << 8) |
                               src[3 * x + 2];
    }
    // output_scanline already counts the row just read, so the last row gives 100. With 10 rows
    // and a step of 25 the values are 10, 20 and so on, and the callback runs only at 50 and 100.
    // lastPercent keeps tall pictures from reporting the same value twice.
    const int percent = static_cast<int>(cinfo.output_scanline * 100ull / cinfo.output_height);
    if (percent != lastPercent && (job.progressStep <= 0 || percent % job.progressStep == 0)) {
      lastPercent = percent;
      // The callback runs in this frame; it must not throw through libjpeg.
      if (job.progress)
        job.progress();
    }
  }
  jpeg_finish_decompress(&cinfo);
  // Read after jpeg_finish_decompress, which can still add warnings while it reads to the end of
  // the data.
  job.warnings = static_cast<int>(err.pub.num_warnings);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

} // namespace

TJPEGImage::TJPEGImage() : bitmap_(std::make_unique<TBitmap>()) {}
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::LoadFromStream(TStream *stream) {
  sourceData_.clear();
  if (stream) {
    stream->Seek(0);
    sourceData_.resize(static_cast<size_t>(stream->Size()));
    // Shrinks the buffer to the number of bytes that Read returned. A null stream leaves it empty,
    // and Decode then drops the picture.
    sourceData_.resize(stream->Read(sourceData_.data(), sourceData_.size()));
  }
  Decode();
}

void TJPEGImage::LoadFromBytes(std::span<const uint8_t> data) {
  sourceData_.assign(data.begin(), data.end());
  Decode();
}

void TJPEGImage::LoadFromFile(const std::string &name) {
  fileName_ = name;
  sourceData_.clear();
  if (!name.empty())
    sourceData_ = ReadWholeFile(name);
  Decode();
}

void TJPEGImage::SetColorMode(uint8_t value) {
  colorMode_ = value;
  Decode();
}

void TJPEGImage::SetDctMethod(uint8_t value) {
  dctMethod_ = value;
  Decode();
}

void TJPEGImage::SetDitherMode(uint8_t value) {
  ditherMode_ = value;
  Decode();
}

void TJPEGImage::SetOption(int index, bool value) {
  switch (index) {
  case 0:
    fastDecode_ = value;
    break;
  case 1:
    grayscale_ = value;
    break;
  case 2:
    noSmoothing_ = value;
    break;
  case 3:
    onePass_ = value;
    break;
  default:
    // An unknown index changes nothing and skips the decoding.
    return;
  }
  Decode();
}

// Builds the picture in a fresh bitmap and moves it into bitmap_ only at the very end, so any
// exception leaves the previous picture in place. With no source data bitmap_ becomes null.
void TJPEGImage::Decode() {
  if (sourceData_.empty()) {
    bitmap_.reset();
    return;
  }
  auto next = std::make_unique<TBitmap>();
  DecodeJob job{};
  job.data = sourceData_.data();
  job.size = sourceData_.size();
  job.settings = {colorMode_, dctMethod_,   ditherMode_, fastDecode_,
                  grayscale_, noSmoothing_, onePass_};
  job.progressStep = ProgressStep;
  // A progress handler that throws would unwind through libjpeg; hold its error
  // until decoding is done.
  std::exception_ptr progressError;
  job.progress = [this, &progressError] {
    // After the first exception the handler is not called again, though decoding runs on to its
    // end.
    if (!OnProgress || progressError)
      return;
    try {
      OnProgress(*this);
    } catch (...) {
      progressError = std::current_exception();
    }
  };
  job.out = next.get();
  if (!RunDecode(job))
    throw EJPEGException(job.error);
  if (progressError)
    std::rethrow_exception(progressError);
  // Any warning rejects the picture, even though all rows were decoded. libjpeg only warns when
  // memory data ends early, so a truncated file is caught here.
  if (job.warnings > 0)
    throw EJPEGException("There are warnings");
  bitmap_ = std::move(next);
}

} // namespace vis
