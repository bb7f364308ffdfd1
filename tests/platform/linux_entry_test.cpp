// GoogleTest goes first: Xlib's macros (None, Bool, Status) would break its templates.
#include <gtest/gtest.h>

#include "platform/linux/linux_saver_main.h"
#include "platform/linux/x11_display.h"
#include "platform/linux/x11_picture.h"
#include "platform/linux_test_scenes.h"
#undef None
#undef Bool
#undef Status

#include <filesystem>

namespace vis {
namespace {

// Checks the decisions made before a saver shows anything on Linux: how command-line words are
// read, whether a program file carries a scene behind it, and how colours map to an X server's
// pixel layout. The two Take functions edit the argument list they are given, removing what they
// understood, so their tests compare both the result and the words left over. The packed-file
// tests write real files below TEST_OUTPUT_DIR and pass their paths to IsPackedSaverFile.
TEST(LinuxEntry, WindowIds) {
  const struct {
    const char *Text;
    // Empty means the text is refused. The whole text must be a number, so "12abc" fails, and 0 is
    // refused too because X uses it for "no window".
    std::optional<unsigned long> Id;
  } cases[] = {{"1234", 1234ul},        {"0x2a00007", 0x2a00007ul}, {"0X10", 16ul},
               {"0", std::nullopt},     {"", std::nullopt},         {"abc", std::nullopt},
               {"12abc", std::nullopt}, {"-5", std::nullopt}};
  for (const auto &c : cases)
    EXPECT_EQ(ParseWindowId(c.Text), c.Id) << c.Text;
}

TEST(LinuxEntry, ClassicSwitches) {
  // Case is ignored, and text after the letter does not matter: "/Sxyz" counts like "/s".
  for (const char *yes : {"/s", "/S", "-s", "/Sxyz", "/p", "-P", "/c:1234", "/a", "PR", "pr", "SP"})
    EXPECT_TRUE(IsClassicSwitch(yes)) << yes;
  // A lone "s" lacks the dash or slash, and "--help" must not pass for a dash switch.
  for (const char *no : {"s", "S1", "play", "info", "--help", "-h", "", "x/s"})
    EXPECT_FALSE(IsClassicSwitch(no)) << no;
}

TEST(LinuxEntry, ForeignWindowArguments) {
  std::vector<std::string> args{"--window-id", "0x10", "rest"};
  TForeignWindowChoice c = TakeForeignWindow(args);
  EXPECT_EQ(c.Window, 16ul);
  EXPECT_EQ(args, std::vector<std::string>{"rest"});

  args = {"-window-id", "77"};
  EXPECT_EQ(TakeForeignWindow(args).Window, 77ul);
  EXPECT_TRUE(args.empty());

  args = {"--window-id"};
  c = TakeForeignWindow(args);
  EXPECT_TRUE(c.Invalid);
  // A missing value sets Invalid and leaves Window empty, which tells it apart from a list without
  // the option, where both stay unset.
  EXPECT_FALSE(c.Window);

  // A window id wins over --root, in either order: xscreensaver-settings adds it to
  // the hack line as written. Only the id names the settings preview.
  for (std::vector<std::string> both :
       {std::vector<std::string>{"--root", "--window-id", "0x601F5F"},
        std::vector<std::string>{"-window-id", "0x601F5F", "-root"}}) {
    // The loop variable is a copy, because the call empties the list; --root must be removed as
    // well, even though the id decides.
    c = TakeForeignWindow(both);
    EXPECT_EQ(c.Window, 0x601F5Ful);
    EXPECT_TRUE(c.Preview);
    EXPECT_TRUE(both.empty());
  }

  args = {"/s"};
  c = TakeForeignWindow(args);
  EXPECT_FALSE(c.Window);
  EXPECT_FALSE(c.Invalid);
  EXPECT_EQ(args, std::vector<std::string>{"/s"});
}

// The options of XScreenSaver's settings panel, in both dash forms; bad values are named.
TEST(LinuxEntry, HackOptions) {
  const struct {
    std::vector<std::string> Args;
    // Milliseconds. --delay counts microseconds, so 40000 gives 40; --speed counts frames per
    // second, so 25 gives 1000 / 25 = 40.
    std::optional<int32_t> Interval;
    std::optional<bool> Sound;
    bool Fps;
    bool Error;
    // Words not taken, in order. A refused value such as "abc" is still removed together with its
    // option.
    std::vector<std::string> Left;
  } cases[] = {
      {{"--delay", "40000", "--root"}, 40, std::nullopt, false, false, {"--root"}},
      {{"-delay", "1500"}, 2, std::nullopt, false, false, {}}, // 1.5 ms to the even 2
      {{"--speed", "25", "-fps"}, 40, std::nullopt, true, false, {}},
      {{"-no-sound", "/s"}, std::nullopt, false, false, false, {"/s"}},
      {{"--sound"}, std::nullopt, true, false, false, {}},
      {{"--delay", "abc"}, std::nullopt, std::nullopt, false, true, {}},
      {{"--delay", "999999999"}, std::nullopt, std::nullopt, false, true, {}},
      {{"--speed", "0"}, std::nullopt, std::nullopt, false, true, {}},
      {{"--delay"}, std::nullopt, std::nullopt, false, true, {}},
  };
  for (const auto &c : cases) {
    std::vector<std::string> args = c.Args;
    const THackOptions o = TakeHackOptions(args);
    SCOPED_TRACE(c.Args[0] + (c.Args.size() > 1 ? " " + c.Args[1] : ""));
    EXPECT_EQ(o.TimerInterval, c.Interval);
    EXPECT_EQ(o.Sound, c.Sound);
    EXPECT_EQ(o.ShowFrameRate, c.Fps);
    // Compares just whether there is a message; the wording is free to change.
    EXPECT_EQ(!o.Error.empty(), c.Error) << o.Error;
    EXPECT_EQ(args, c.Left);
  }
}

class LinuxEntryPacked : public testing::Test {
protected:
  std::string Path(const std::string &name) {
    return (std::filesystem::path(TEST_OUTPUT_DIR) / "linux-entry" / name).string();
  }
  void WriteBytes(const std::string &path, const std::vector<uint8_t> &bytes) {
    // std::ofstream creates no folders, so the write would fail in a fresh output directory.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // test reads them back.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(LinuxEntryPacked, RecognisesAppendedScenes) {
  const std::vector<uint8_t> container = test::PaintedSceneContainer(TColor{0xFF});
  // The 100 filler bytes stand in for a program: recognition must not depend on what precedes the
  // container, nor on anything preceding it.
  test::WriteSaver(Path("packed.scr"), std::vector<uint8_t>(100, 0x7F), container);
  EXPECT_TRUE(IsPackedSaverFile(Path("packed.scr")));
  test::WriteSaver(Path("bare.scr"), {}, container);
  EXPECT_TRUE(IsPackedSaverFile(Path("bare.scr")));
}

TEST_F(LinuxEntryPacked, RefusesFilesWithoutAScene) {
  EXPECT_FALSE(IsPackedSaverFile(Path("missing")));
  WriteBytes(Path("short"), {1, 2, 3});
  EXPECT_FALSE(IsPackedSaverFile(Path("short")));
  // A program without a trailer: its last bytes point nowhere sensible.
  WriteBytes(Path("plain"), std::vector<uint8_t>(64, 0xFF));
  EXPECT_FALSE(IsPackedSaverFile(Path("plain")));
  // A trailer that points at something other than a container tag.
  std::vector<uint8_t> wrongTag{0, 5, 'H', 'e', 'l', 'l', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The last eight bytes are the trailer; all zero, they point at the file's start, where the
  // five-letter tag "Hello" stands.
  WriteBytes(Path("wrong-tag"), wrongTag);
  EXPECT_FALSE(IsPackedSaverFile(Path("wrong-tag")));
  // An offset beyond the trailer.
  std::vector<uint8_t> far(16, 0);
  far[8] = 0xF0;
  WriteBytes(Path("far"), far);
  EXPECT_FALSE(IsPackedSaverFile(Path("far")));
  // The tag's length runs into the trailer.
  std::vector<uint8_t> longTag{0, 200, 'K', 0, 0, 0, 0, 0, 0, 0, 0};
  // Only three bytes precede the eight-byte trailer, far fewer than the 200 the tag claims.
  WriteBytes(Path("long-tag"), longTag);
  EXPECT_FALSE(IsPackedSaverFile(Path("long-tag")));
}

TEST(LinuxPixelFormat, TrueColourRoundTrips) {
  // The masks come in the order red, green, blue; picture pixels are 0xRRGGBB, so these masks need
  // no conversion.
  const TX11PixelFormat rgb888(0xFF0000, 0xFF00, 0xFF);
  EXPECT_TRUE(rgb888.SameAsPicture());
  EXPECT_EQ(rgb888.FromPicture(0x123456), 0x123456ul);
  EXPECT_EQ(rgb888.ToPicture(0xABCDEF), 0xABCDEFu);

  const TX11PixelFormat bgr888(0xFF, 0xFF00, 0xFF0000);
  EXPECT_FALSE(bgr888.SameAsPicture());
  // Red 0x11 moves to the low byte and blue 0x33 to the high one, while green stays in the middle.
  EXPECT_EQ(bgr888.FromPicture(0x112233), 0x332211ul);
  EXPECT_EQ(bgr888.ToPicture(0x332211), 0x112233u);

  const TX11PixelFormat rgb565(0xF800, 0x07E0, 0x001F);
  EXPECT_EQ(rgb565.FromPicture(0xFFFFFF), 0xFFFFul);
  EXPECT_EQ(rgb565.FromPicture(0xFF0000), 0xF800ul);
  EXPECT_EQ(rgb565.ToPicture(0xFFFF), 0xFFFFFFu); // white stays white
  // Full six-bit green, 63, must widen to 255; a plain shift by two would give 252.
  EXPECT_EQ(rgb565.ToPicture(0x07E0), 0x00FF00u);
  EXPECT_EQ(rgb565.ToPicture(0), 0u);
}

} // namespace
} // namespace vis
