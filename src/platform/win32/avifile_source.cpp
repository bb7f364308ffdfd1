#include "platform/win32/avifile_source.h"

#include "base/errors.h"
#include "images/picture.h"
#include "platform/win32/system_library.h"

#include <vfw.h>

#include <cstring>
#include <vector>

namespace vis {

namespace {

// Clip pictures larger than this are refused: a damaged header must not make us
// allocate gigabytes.
constexpr int32_t kMaxSide = 8192;
constexpr int64_t kMaxPixels = int64_t{4096} * 4096;
constexpr LONG kMaxStreams = 100;
constexpr UINT kOpenReadShared = 0x40; // OF_SHARE_DENY_NONE

// The services, looked up once by name.
struct TAviFileServices {
  TSystemLibrary Library{"avifil32.dll"};
  decltype(&AVIFileInit) FileInit = Library.Function<decltype(&AVIFileInit)>("AVIFileInit");
  decltype(&AVIFileExit) FileExit = Library.Function<decltype(&AVIFileExit)>("AVIFileExit");
  decltype(&AVIFileOpenA) FileOpen = Library.Function<decltype(&AVIFileOpenA)>("AVIFileOpenA");
  decltype(&AVIFileGetStream) GetStream =
      Library.Function<decltype(&AVIFileGetStream)>("AVIFileGetStream");
  decltype(&AVIFileRelease) FileRelease =
      Library.Function<decltype(&AVIFileRelease)>("AVIFileRelease");
  decltype(&AVIStreamRelease) StreamRelease =
      Library.Function<decltype(&AVIStreamRelease)>("AVIStreamRelease");
  decltype(&AVIStreamInfoA) StreamInfo =
      Library.Function<decltype(&AVIStreamInfoA)>("AVIStreamInfoA");
  decltype(&AVIStreamStart) StreamStart =
      Library.Function<decltype(&AVIStreamStart)>("AVIStreamStart");
  decltype(&AVIStreamLength) StreamLength =
      Library.Function<decltype(&AVIStreamLength)>("AVIStreamLength");
  decltype(&AVIStreamGetFrameOpen) GetFrameOpen =
      Library.Function<decltype(&AVIStreamGetFrameOpen)>("AVIStreamGetFrameOpen");
  decltype(&AVIStreamGetFrameClose) GetFrameClose =
      Library.Function<decltype(&AVIStreamGetFrameClose)>("AVIStreamGetFrameClose");
  decltype(&AVIStreamGetFrame) GetFrame =
      Library.Function<decltype(&AVIStreamGetFrame)>("AVIStreamGetFrame");
  // Writing clips needs these too; the saver only reads, but a library without them is
  // not the one clips were made for.
  bool Writes = Library.Find("AVIFileCreateStream") && Library.Find("AVIStreamSetFormat") &&
                Library.Find("AVIStreamWrite");

  // What clips need at all.
  bool Available() const {
    return FileInit && FileExit && FileOpen && FileRelease && StreamRelease && Writes;
  }
  // What reading frames needs besides.
  bool Reads() const {
    return Available() && GetStream && StreamInfo && StreamStart && StreamLength && GetFrameOpen &&
           GetFrameClose && GetFrame;
  }
};

TAviFileServices &Services() {
  static TAviFileServices services;
  return services;
}

size_t PixelBytes(const BITMAPINFOHEADER &h) {
  const size_t stride = ((size_t(h.biWidth) * h.biBitCount + 31) / 32) * 4;
  return stride * size_t(h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight);
}

// The size of a packed device-independent picture (header, colour table, pixels), or 0
// when its header is not one we read.
size_t PackedDibSize(const BITMAPINFOHEADER &h) {
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024 || h.biWidth <= 0 || h.biHeight == 0 ||
      h.biWidth > kMaxSide || h.biHeight > kMaxSide || h.biHeight < -kMaxSide || h.biPlanes != 1)
    return 0;
  const int64_t height = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
  if (int64_t{h.biWidth} * height > kMaxPixels)
    return 0;
  size_t colours = h.biClrUsed;
  if (colours == 0 && h.biBitCount <= 8)
    colours = size_t{1} << h.biBitCount;
  if (colours > 256)
    return 0;
  const size_t masks =
      h.biSize == sizeof(BITMAPINFOHEADER) && h.biCompression == BI_BITFIELDS ? 12 : 0;
  return h.biSize + masks + colours * 4 + PixelBytes(h);
}

class TAviFileSource final : public TAviSource {
public:
  explicit TAviFileSource(const std::string &path) : s_(Services()) {
    if (!s_.Reads())
      throw TFileError("The Windows AVI library cannot read clips");
    s_.FileInit();
    if (s_.FileOpen(&file_, path.c_str(), kOpenReadShared, nullptr) != 0) {
      file_ = nullptr;
      s_.FileExit();
      throw TFileError("Cannot open the clip file " + path);
    }
    for (LONG i = 0; i < kMaxStreams; ++i) {
      PAVISTREAM stream = nullptr;
      if (s_.GetStream(file_, &stream, 0, i) != 0 || !stream)
        continue;
      AVISTREAMINFOA info{};
      const bool known = s_.StreamInfo(stream, &info, sizeof info) == 0;
      if (known && info.fccType == streamtypeAUDIO)
        ++info_.AudioStreamCount;
      if (known && info.fccType == streamtypeVIDEO && !video_) {
        video_ = stream;
        info_.HasVideo = true;
        info_.Start = s_.StreamStart(stream);
        info_.Length = s_.StreamLength(stream);
        info_.Rate = info.dwRate;
        info_.Scale = info.dwScale;
        frames_ = s_.GetFrameOpen(stream, nullptr);
        continue;
      }
      s_.StreamRelease(stream);
    }
    if (!video_ || !frames_) {
      Release();
      throw TReadError("The clip has no video the system can decode");
    }
  }

  ~TAviFileSource() override { Release(); }

  const TAviStreamInfo &Info() const override { return info_; }

  void ReadFrame(int32_t index, TBitmap &bitmap) override {
    // Wine's services give the wrong picture for a frame asked out of order (a jump
    // back, or ahead by more than one), and the right one when the frame before it was
    // asked last: ask for that one first. Systems that get it right only decode once more.
    if (index != last_ + 1 && index > info_.Start)
      s_.GetFrame(frames_, index - 1);
    last_ = index;
    const auto *header = static_cast<const BITMAPINFOHEADER *>(s_.GetFrame(frames_, index));
    if (!header)
      throw TReadError("The clip's frame " + std::to_string(index) + " cannot be decoded");
    const size_t size = PackedDibSize(*header);
    if (size == 0)
      throw TReadError("The clip's frame has a picture format we do not read");
    // A bitmap file of the packed picture: the picture reader checks the rest.
    std::vector<uint8_t> file(14 + size);
    const size_t offset = 14 + size - PixelBytes(*header);
    file[0] = 'B';
    file[1] = 'M';
    PutLe32(&file[2], static_cast<uint32_t>(file.size()));
    PutLe32(&file[10], static_cast<uint32_t>(offset));
    std::memcpy(file.data() + 14, header, size);
    bitmap.LoadFromBitmapFile(file);
  }

private:
  static void PutLe32(uint8_t *p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      p[i] = static_cast<uint8_t>(v >> (8 * i));
  }

  void Release() {
    if (frames_)
      s_.GetFrameClose(frames_);
    frames_ = nullptr;
    if (video_)
      s_.StreamRelease(video_);
    video_ = nullptr;
    if (file_) {
      s_.FileRelease(file_);
      s_.FileExit(); // also when the release failed
    }
    file_ = nullptr;
  }

  TAviFileServices &s_;
  PAVIFILE file_ = nullptr;
  PAVISTREAM video_ = nullptr;
  PGETFRAME frames_ = nullptr;
  TAviStreamInfo info_;
  int64_t last_ = -2; // the frame asked for last
};

} // namespace

std::unique_ptr<TAviSource> OpenAviFileSource(const std::string &path) {
  return std::make_unique<TAviFileSource>(path);
}

bool RegisterAviFileSource() {
  if (!Services().Available())
    return false;
  RegisterAviSourceFactory(&OpenAviFileSource);
  return true;
}

} // namespace vis
