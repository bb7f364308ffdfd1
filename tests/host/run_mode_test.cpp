/*
 * Checks how the program's file name and arguments select a run mode, and the small helpers around
 * that choice. Tables feed plain values to functions that return their answer directly. The marker
 * test differs, since it changes a text shared by the whole process.
 */
#include "base/temp_files.h"
#include "host/run_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vis {
namespace {

using enum TRunMode;

TEST(RunMode, SwitchGrammar) {
  // With "/" or "-" only the next letter counts, in either case, so "/Sxyz" equals "/s". Without
  // one, the first two letters must form a keyword: "PRX" matches "pr", but "S1" matches nothing.
  // Whatever matches nothing falls back on the file's extension: .exe runs standalone, anything
  // else configures.
  const struct {
    const char *program;
    std::vector<std::string> args;
    TRunMode mode;
  } cases[] = {
      {"C:\\Savers\\saver.scr", {"/s"}, rmSaver},
      {"C:\\Savers\\saver.scr", {"/S"}, rmSaver},
      {"C:\\Savers\\saver.scr", {"-s"}, rmSaver},
      {"C:\\Savers\\saver.scr", {"/Sxyz"}, rmSaver},
      {"C:\\Savers\\saver.scr", {"s"}, rmConfigure},  // one character: default
      {"C:\\Savers\\saver.exe", {"s"}, rmStandalone}, // same, other default
      {"C:\\Savers\\saver.scr", {"S1"}, rmConfigure}, // no keyword
      {"C:\\Savers\\saver.scr", {}, rmConfigure},
      {"C:\\Savers\\saver.scr", {""}, rmConfigure},
      {"C:\\Savers\\saver.exe", {}, rmStandalone},
      {"C:\\Savers\\saver.EXE", {}, rmStandalone},
      {"C:\\Savers\\saver.eXe", {}, rmStandalone},
      {"C:\\Savers\\saver.exe.scr", {}, rmConfigure},
      {"C:\\Savers\\saver", {}, rmConfigure},
      {"C:\\my.exe\\saver", {}, rmConfigure}, // the last dot is in the folder's name
      {"/usr/bin/saver.exe", {}, rmStandalone},
      {"saver.scr", {"/p", "1234"}, rmPreview},
      {"saver.scr", {"-P"}, rmPreview},
      {"saver.scr", {"/c:1234"}, rmConfigure},
      {"saver.exe", {"-c"}, rmConfigure},
      {"saver.scr", {"pr"}, rmConfigureNoSave},
      {"saver.scr", {"PRX"}, rmConfigureNoSave},
      {"saver.scr", {"/a", "99"}, rmChangePassword},
      {"saver.scr", {"-A"}, rmChangePassword},
      {"saver.scr", {"sp"}, rmShowNoSettings},
      {"saver.scr", {"/x"}, rmConfigure},
      {"saver.scr", {"s/"}, rmConfigure},
      {"saver.scr", {"\\S"}, rmConfigure},
  };
  for (const auto &c : cases) {
    const std::string where = std::string(c.program) + " " + (c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(ChooseRunMode(c.program, c.args), c.mode) << where;
  }
}

TEST(RunMode, WindowHandleArgument) {
  // The number is read from the second argument up to the first character that does not fit: "
  // 12x" gives 12, and "$10" is hexadecimal, 16. A handle glued to the switch, as in "/c:1234", is
  // not seen.
  const struct {
    std::vector<std::string> args;
    THostWindow handle;
  } cases[] = {
      {{"/p", "1234"}, 1234},
      {{"/p"}, 0},
      {{"/p", "abc"}, 0},
      {{"/p", " 12x"}, 12},
      {{"/a", "$10"}, 16},
      {{"/c:1234"}, 0},
      {{}, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(WindowHandleArgument(c.args), c.handle);
}

TEST(RunMode, PaletteTest) {
  // The product of bits and planes fits every row: 1 x 4 = 4 needs a palette, 4 x 4 = 16 does not.
  const struct {
    int bits, planes;
    bool palette;
  } cases[] = {{16, 1, false}, {8, 1, true},   {4, 1, true}, {1, 4, true},
               {4, 4, false},  {32, 1, false}, {1, 1, true}};
  for (const auto &c : cases)
    EXPECT_EQ(IsPaletteDisplay(c.bits, c.planes), c.palette) << c.bits << "x" << c.planes;
}

TEST(RunMode, TempFileMarkerGetsTheSaverSuffixOnce) {
  StartTempFileMarker();
  EXPECT_EQ(TempFileMarker(), "(QZ_temporary)_SS");
  // A second start must leave one suffix, not append another.
  StartTempFileMarker();
  EXPECT_EQ(TempFileMarker(), "(QZ_temporary)_SS");
}

} // namespace
} // namespace vis
