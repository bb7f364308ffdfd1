/*
 * Checks a bitmap that can drop its pixels to save resources and rebuild them from a saved bitmap
 * file in memory. Each test runs with the scheme on and off; when it is off, nothing is saved or
 * dropped. When it is on, Store saves a modified picture, StoreAndRelease also drops it, and
 * access through Canvas or Width brings it back. Empty and SavedImage do not restore, so the tests
 * ask them before anything that does.
 */
#include "images/min_gdi_bitmap.h"

#include "base/errors.h"
#include "base/free_resources.h"
#include "images/canvas.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

// Scheme switch and free-resources reading for one test, put back afterwards.
class MinGDIBitmapTest : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    // The switch and the probe are global, so without TearDown they would carry over into later
    // tests.
    saved_ = ResourceScheme::ToolhelpAvailable;
    ResourceScheme::ToolhelpAvailable = GetParam();
    SetFreeResources(100);
  }
  void TearDown() override {
    ResourceScheme::ToolhelpAvailable = saved_;
    SetFreeResourcesProbe([] { return 100; }, nullptr);
  }
  void SetFreeResources(int32_t percent) {
    // A clock that moves on 1 s per reading, so that no measurement is reused.
    SetFreeResourcesProbe([percent] { return percent; },
                          [t = uint32_t(0)]() mutable { return t += 1000; });
  }
  // Each pixel gets its own value while x stays below 256: (4,2) gives 2 * 4096 + 4 * 16 + 7 =
  // 8263. A restored picture can thus be checked at a single point.
  static void Paint(TBitmap &b, int32_t w, int32_t h) {
    b.SetSize(w, h);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        b.Scanline(y)[x] = static_cast<uint32_t>(y * 4096 + x * 16 + 7);
  }
  static std::vector<uint8_t> FileOf(int32_t w, int32_t h) {
    TBitmap b;
    Paint(b, w, h);
    return b.SaveToBitmapFile();
  }
  bool On() const { return GetParam(); }

private:
  bool saved_ = false;
};

TEST_P(MinGDIBitmapTest, LoadKeepsFileOnlyWithScheme) {
  TMinGDIBitmap b;
  const auto file = FileOf(5, 3);
  b.LoadFromBitmapFile(file);
  EXPECT_EQ(b.SavedImage().empty(), !On());
  if (On()) {
    EXPECT_EQ(b.SavedImage(), file);
  }
  // Plenty of resources: the picture stays live.
  EXPECT_EQ(b.Width(), 5);
  // With the scheme on, a freshly loaded picture matches its saved file and so is not modified.
  // With it off, this line checks nothing.
  EXPECT_FALSE(b.Modified() && On());
}

TEST_P(MinGDIBitmapTest, LowResourcesDropOnlyWithScheme) {
  TMinGDIBitmap b;
  // A reading equal to the threshold already counts as low, so loading drops the picture; one
  // more, as set below, keeps it.
  SetFreeResources(TMinGDIBitmap::ReleaseThreshold);
  b.LoadFromBitmapFile(FileOf(5, 3));
  EXPECT_EQ(b.Empty(), On());
  b.Canvas(); // restores
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Scanline(2)[4], static_cast<uint32_t>(2 * 4096 + 4 * 16 + 7));
  SetFreeResources(TMinGDIBitmap::ReleaseThreshold + 1);
  b.Release();
  EXPECT_FALSE(b.Empty());
}

TEST_P(MinGDIBitmapTest, StoreAndReleaseSavesThenDrops) {
  TMinGDIBitmap b;
  Paint(b.Canvas().Target(), 6, 4);
  b.Canvas().BrushColor = TColor::FromRgb(1, 2, 3);
  b.Canvas().FillRect({1, 1, 3, 3});
  std::vector<uint32_t> pixels(b.Pixels().begin(), b.Pixels().end());
  ASSERT_TRUE(b.Modified());
  b.StoreAndRelease();
  EXPECT_EQ(b.Empty(), On());
  EXPECT_EQ(b.SavedImage().empty(), !On());
  // Dropping the picture fulfils the request, so it is no longer pending.
  EXPECT_FALSE(b.ReleaseRequested() && On());
  TCanvas &cv = b.Canvas();
  ASSERT_EQ(b.Width(), 6);
  // The canvas must draw on this same bitmap after the restore, not on a temporary copy.
  EXPECT_EQ(&cv.Target(), &b);
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), b.Pixels().begin()));
  if (On()) {
    EXPECT_FALSE(b.Modified());
  }
}

TEST_P(MinGDIBitmapTest, StoreSavesOnlyModifiedPictures) {
  if (!On()) { // nothing is ever saved or dropped
    TMinGDIBitmap b;
    Paint(b, 4, 4);
    b.StoreAndRelease();
    EXPECT_TRUE(b.SavedImage().empty());
    EXPECT_EQ(b.Width(), 4);
    return;
  }
  TMinGDIBitmap b;
  b.LoadFromBitmapFile(FileOf(4, 4));
  const auto first = b.SavedImage();
  b.Canvas().SetPixel(0, 0, TColor(0)); // a change
  // Store goes by the flag and does not compare pixels, so the change at (0,0) is not saved yet.
  b.SetModified(false);                 // ...that nobody reported
  b.Store();
  EXPECT_EQ(b.SavedImage(), first);
  // This changes the value 23 to 0 and sets the flag again, so the next Store has something to
  // save.
  b.Canvas().SetPixel(1, 0, TColor(0));
  b.Store();
  EXPECT_NE(b.SavedImage(), first);
  b.StoreAndRelease();
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Canvas().Pixel(1, 0), TColor(0));
}

TEST_P(MinGDIBitmapTest, ReleaseOnEmptyOnlyClearsModified) {
  TMinGDIBitmap b;
  b.SetModified(true);
  b.StoreAndRelease(); // nothing to drop: the request stays
  EXPECT_TRUE(b.ReleaseRequested());
  // With the scheme on, the store step clears the flag even though there is no picture to save.
  EXPECT_EQ(b.Modified(), !On());
  b.Release();
  EXPECT_TRUE(b.ReleaseRequested());
}

TEST_P(MinGDIBitmapTest, RestoreOfNon8BitHasNoPalette) {
  TMinGDIBitmap b;
  b.LoadFromBitmapFile(FileOf(3, 3));
  b.SetPalette({TColor(1), TColor(2)});
  b.StoreAndRelease();
  EXPECT_EQ(b.PixelFormat(), TPixelFormat::pf24bit);
  // The picture comes back from a 24-bit file, which brings no palette, so the one set above is
  // lost when the scheme is on.
  EXPECT_EQ(b.Palette().empty(), On());
  EXPECT_FALSE(b.Empty());
}

TEST_P(MinGDIBitmapTest, FormatAndTransparentColourRewriteSavedImage) {
  TMinGDIBitmap b;
  Paint(b, 3, 2);
  b.SetPixelFormat(TPixelFormat::pf24bit);
  // With the scheme on, changing the format saves the picture at once, without a call to Store,
  // and so clears the flag.
  EXPECT_EQ(b.Modified(), !On());
  EXPECT_EQ(b.SavedImage().empty(), !On());
  b.SetTransparent(true);
  b.SetTransparentColor(TColor(0x00010203));
  EXPECT_TRUE(b.GetTransparent());
  EXPECT_EQ(b.TransparentColor(), TColor(0x00010203));
  EXPECT_EQ(b.Modified(), !On());
  b.StoreAndRelease();
  EXPECT_EQ(b.PixelFormat(), TPixelFormat::pf24bit); // restores
  EXPECT_EQ(b.Width(), 3);
}

TEST_P(MinGDIBitmapTest, AssignRestoresSourceAndMarksModified) {
  TMinGDIBitmap src, dst;
  src.LoadFromBitmapFile(FileOf(4, 2));
  src.StoreAndRelease();
  // The source has been dropped here, so Assign must restore it before there are pixels to copy.
  dst.Assign(src);
  EXPECT_FALSE(src.Empty());
  ASSERT_EQ(dst.Width(), 4);
  EXPECT_TRUE(dst.Modified());
  dst.Store();
  EXPECT_EQ(dst.SavedImage().empty(), !On());
  TBitmap plain;
  Paint(plain, 2, 2);
  dst.Assign(plain);
  EXPECT_EQ(dst.Width(), 2);
}

TEST_P(MinGDIBitmapTest, SaveRestoresAndDamagedSavedImageThrows) {
  TMinGDIBitmap b;
  const auto file = FileOf(3, 3);
  b.LoadFromBitmapFile(file);
  b.StoreAndRelease();
  // Saving a dropped picture restores it first, and the result must equal the loaded file byte for
  // byte.
  EXPECT_EQ(b.SaveToBitmapFile(), file);
  std::vector<uint8_t> bad = file;
  // 30 bytes end inside the bitmap headers, which take 14 + 40 bytes.
  bad.resize(30);
  EXPECT_THROW(b.LoadFromBitmapFile(bad), TReadError);
}

INSTANTIATE_TEST_SUITE_P(Scheme, MinGDIBitmapTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace vis
