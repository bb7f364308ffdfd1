#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace vis {

// Memory for pictures. A tick copies short rows scattered over several screen-sized
// pictures, one row per page of ordinary size; large pictures therefore start on a
// large-page boundary and are offered to the port's advice (huge pages on Linux), so
// that their rows do not each miss the address translation cache.
constexpr size_t kLargePixelBlock = size_t{4} << 20;
constexpr size_t kLargePageAlignment = size_t{2} << 20;

using TLargeBlockAdvice = void (*)(void *block, size_t bytes);
// Installed once by a port at start-up; none leaves large blocks as they come.
void SetLargeBlockAdvice(TLargeBlockAdvice advice);

// What one scene load may hold in pictures at once: 256 Mpixels (1 GiB), far beyond any
// genuine scene (a hundred screen-sized frames are a tenth of it), yet a few kilobytes of
// hostile records could otherwise ask for many gigabytes through pictures that are each
// within their own limit.
inline constexpr uint64_t kLoadPixelBudget = uint64_t{256} << 20;

// While one lives, the pixel blocks allocated on this thread count against its budget
// (net of those freed); a block past it throws TReadError, and Check() keeps throwing
// afterwards, so a load that swallowed the first refusal still fails.
class TPixelBudget {
public:
  explicit TPixelBudget(uint64_t pixels = kLoadPixelBudget);
  ~TPixelBudget();
  TPixelBudget(const TPixelBudget &) = delete;
  TPixelBudget &operator=(const TPixelBudget &) = delete;

  void Check() const;

private:
  friend void *AllocatePixelBlock(size_t bytes);
  friend void FreePixelBlock(void *block, size_t bytes) noexcept;
  void Take(size_t bytes);
  uint64_t limitBytes_;
  int64_t used_ = 0;
  bool exceeded_ = false;
  TPixelBudget *outer_;
};

void *AllocatePixelBlock(size_t bytes);
void FreePixelBlock(void *block, size_t bytes) noexcept;

template <class T> struct TPixelAllocator {
  using value_type = T;
  TPixelAllocator() = default;
  template <class U> TPixelAllocator(const TPixelAllocator<U> &) noexcept {}
  T *allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T))
      throw std::bad_array_new_length();
    return static_cast<T *>(AllocatePixelBlock(n * sizeof(T)));
  }
  void deallocate(T *p, size_t n) noexcept { FreePixelBlock(p, n * sizeof(T)); }
  template <class U> bool operator==(const TPixelAllocator<U> &) const noexcept { return true; }
};

using TPixelVector = std::vector<uint32_t, TPixelAllocator<uint32_t>>;

} // namespace vis
