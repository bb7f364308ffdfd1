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
