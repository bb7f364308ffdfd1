/*
 * Checks the settings store that keeps keys as sections and values as quoted lines in a text file.
 * Each test works in a folder of its own and looks from two sides: through the store's interface
 * and at the raw file, which it reads back or writes by hand. The tests cover escaping, letter
 * case and damaged lines, and then the cases where the file cannot or must not be replaced. There
 * a write has to report false and leave the disk as it was.
 */
#include "platform/linux/ini_settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vis {
namespace {

namespace fs = std::filesystem;

// The folder name joins process id and test name, so tests can run side by side. The "vistrelle"
// folder is not created here, so a first write has to make it.
class IniStore : public ::testing::Test {
protected:
  IniStore() {
    dir = fs::temp_directory_path() /
          ("vistrelle-ini-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id may have left, since many tests expect
    // no file at the start.
    fs::remove_all(dir);
    file = dir / "vistrelle" / "settings.ini";
  }
  ~IniStore() override { fs::remove_all(dir); }
  // Returns an empty string if the file does not exist.
  std::string Text() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteText(const std::string &text) const {
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is in the file
    // before a store reads it.
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path dir, file;
};

constexpr const char *kKey = "SOFTWARE\\Orvantic\\Screen Savers\\Fish";

// The cases put the format's own characters (brackets, equals sign, quotes, backslash, semicolon)
// as well as line breaks, control characters and bytes that are not valid UTF-8 into keys, names
// and values. An empty value must come back as present and empty, not as missing.
TEST_F(IniStore, RoundTripOfAwkwardNamesAndValues) {
  const struct {
    std::string key, name, value;
  } cases[] = {
      {kKey, "Timer Interval", "40"},
      {kKey, "Play Sound", ""},
      {"SOFTWARE\\Orvantic\\Screen Savers\\a]b[c%d", "x=y", "\"quoted\" \\ back"},
      {"SOFTWARE\\Orvantic\\Screen Savers\\line\nbreak", "name;#", "two\r\nlines\ttab\x7f"},
      {"SOFTWARE\\Orvantic\\Screen Savers\\\xe9t\xe9", "\xff", "\x01\x1f caf\xc3\xa9"},
  };
  {
    TIniSettingsStore store(file);
    for (const auto &c : cases)
      ASSERT_TRUE(store.WriteString(c.key, c.name, c.value)) << c.name;
  }
  // A second store has only the file to go by, so the values cannot come from the first one's
  // memory.
  TIniSettingsStore again(file);
  for (const auto &c : cases) {
    EXPECT_TRUE(again.KeyExists(c.key));
    const auto v = again.ReadValue(c.key, c.name);
    ASSERT_TRUE(v) << c.name;
    EXPECT_EQ(v->Type, TSettingsValue::Kind::svString);
    EXPECT_EQ(v->Text, c.value) << c.name;
  }
  // One line per value: no raw control character leaks into the file.
  for (const char ch : Text())
    EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20);
}

TEST_F(IniStore, KeysAndNamesIgnoreLetterCase) {
  TIniSettingsStore store(file);
  // A file that does not exist yet reads as a store without keys, not as an error.
  EXPECT_FALSE(store.KeyExists(kKey));
  EXPECT_FALSE(store.ReadValue(kKey, "CRC Checked"));
  ASSERT_TRUE(store.WriteString(kKey, "CRC Checked", "1"));
  ASSERT_TRUE(store.WriteString("software\\orvantic\\screen savers\\FISH", "crc checked", "0"));
  EXPECT_EQ(store.ReadValue(kKey, "CRC CHECKED")->Text, "0");
  // The second write replaced the value in place, and the file keeps the spelling of the first:
  // one section, one line.
  EXPECT_EQ(Text(), "[SOFTWARE\\Orvantic\\Screen Savers\\Fish]\n\"CRC Checked\"=\"0\"\n");
}

TEST_F(IniStore, CreateKeyMakesAnEmptySectionOnce) {
  TIniSettingsStore store(file);
  ASSERT_TRUE(store.CreateKey(kKey));
  EXPECT_TRUE(store.KeyExists(kKey));
  EXPECT_FALSE(store.ReadValue(kKey, "Play Sound"));
  // Creating an existing key succeeds and adds no second section header.
  ASSERT_TRUE(store.CreateKey(kKey));
  EXPECT_EQ(Text(), "[SOFTWARE\\Orvantic\\Screen Savers\\Fish]\n");
}

TEST_F(IniStore, ReadsIntegersAndSkipsDamagedLines) {
  // Line ends are mixed on purpose, with and without a carriage return. Each damaged line has a
  // fault of its own, such as one hex digit where the accepted lines have eight, or text after the
  // closing quote.
  WriteText("; comment\r\n"
            "\"orphan\"=\"before any section\"\n"
            "[Control Panel\\desktop]\r\n"
            "\"ScreenSaveUsePassword\"=dword:00000001\r\n"
            "\"Negative\"=dword:FFFFFFFF\n"
            "\"Short\"=dword:1\n"
            "\"Unclosed=\"x\"\n"
            "\"Bad escape\"=\"\\q\"\n"
            "\"Trailing\"=\"x\" junk\n"
            "[broken\n"
            "\"Lost\"=\"1\"\n"
            "[Other]\n"
            "\"Kept\"=\"yes\"\n");
  TIniSettingsStore store(file);
  const auto use = store.ReadValue("Control Panel\\desktop", "ScreenSaveUsePassword");
  ASSERT_TRUE(use);
  EXPECT_EQ(use->Type, TSettingsValue::Kind::svInteger);
  EXPECT_EQ(use->Integer, 1);
  // The eight hex digits are read as a signed 32-bit number, so FFFFFFFF gives -1.
  EXPECT_EQ(store.ReadValue("Control Panel\\desktop", "Negative")->Integer, -1);
  // All are looked up in the section before "[broken". That "Lost" is not found there shows that a
  // damaged header still ends the section above it.
  for (const char *name : {"Short", "Unclosed", "Bad escape", "Trailing", "Lost", "orphan"})
    EXPECT_FALSE(store.ReadValue("Control Panel\\desktop", name)) << name;
  EXPECT_FALSE(store.KeyExists("broken"));
  EXPECT_EQ(store.ReadValue("Other", "Kept")->Text, "yes");
  // A write keeps the other sections and their integers.
  ASSERT_TRUE(store.WriteString(kKey, "CRC Checked", "1"));
  EXPECT_EQ(store.ReadValue("Control Panel\\desktop", "ScreenSaveUsePassword")->Integer, 1);
  EXPECT_EQ(store.ReadValue("Other", "Kept")->Text, "yes");
}

TEST_F(IniStore, WritesAtomicallyAndLeavesNoTemporaryFiles) {
  TIniSettingsStore store(file);
  ASSERT_TRUE(store.WriteString(kKey, "Timer Interval", "40"));
  // The second write has to replace an existing file, the case in which a temporary file could
  // stay behind.
  ASSERT_TRUE(store.WriteString(kKey, "Play Sound", "10"));
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(file.parent_path()))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"settings.ini"});
  // Users outside the owner and group get no rights to the file.
  EXPECT_EQ((fs::status(file).permissions() & fs::perms::others_all), fs::perms::none);
}

TEST_F(IniStore, FailedWriteKeepsTheOldFile) {
  TIniSettingsStore store(file);
  ASSERT_TRUE(store.WriteString(kKey, "Play Sound", "10"));
  const std::string before = Text();
  // A folder in place of the file can be neither read nor replaced.
  TIniSettingsStore blocked(dir / "vistrelle");
  EXPECT_FALSE(blocked.WriteString(kKey, "Play Sound", "0"));
  EXPECT_FALSE(blocked.CreateKey("Other"));
  EXPECT_EQ(Text(), before);
  std::vector<std::string> names;
  // The blocked path is itself an entry of this folder, so a temporary file left beside it would
  // be listed here.
  for (const auto &e : fs::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"vistrelle"});
}

TEST_F(IniStore, OversizedFileIsNeitherReadNorReplaced) {
  // A valid section comes first, followed by a comment line long enough to pass the limit. Reading
  // only the start of the file would find the key, so KeyExists must be false because of the size
  // alone.
  WriteText("[" + std::string(kKey) + "]\n\"Play Sound\"=\"3\"\n;" +
            std::string(TIniSettingsStore::kMaxFileSize, 'x') + "\n");
  TIniSettingsStore store(file);
  EXPECT_FALSE(store.KeyExists(kKey));
  // The write is refused because a file built without the unread content would lose it.
  EXPECT_FALSE(store.WriteString(kKey, "Play Sound", "0"));
  EXPECT_GT(fs::file_size(file), TIniSettingsStore::kMaxFileSize);
}

TEST_F(IniStore, FifoInPlaceOfTheFileNeitherBlocksNorIsReplaced) {
  fs::create_directories(file.parent_path());
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  TIniSettingsStore store(file);
  // Reading a FIFO without a writer would wait for ever.
  EXPECT_FALSE(store.KeyExists(kKey));
  // A FIFO counts as a store without values, and a write must not put a regular file in its place.
  EXPECT_FALSE(store.ReadValue(kKey, "Play Sound"));
  EXPECT_FALSE(store.WriteString(kKey, "Play Sound", "0"));
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
}

// An absolute XDG_CONFIG_HOME wins. A relative or unset one falls back to .config under HOME, and
// without HOME the path is empty.
TEST(IniStorePath, FollowsXdgConfigHome) {
  const char *oldXdg = std::getenv("XDG_CONFIG_HOME");
  const char *oldHome = std::getenv("HOME");
  // Copied at once, because the pointers from getenv may become invalid when setenv changes the
  // variables.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  ::setenv("HOME", "/home/u", 1);
  EXPECT_EQ(TIniSettingsStore::DefaultPath(), fs::path("/cfg/vistrelle/settings.ini"));
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(TIniSettingsStore::DefaultPath(), fs::path("/home/u/.config/vistrelle/settings.ini"));
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(TIniSettingsStore::DefaultPath(), fs::path("/home/u/.config/vistrelle/settings.ini"));
  ::unsetenv("HOME");
  EXPECT_TRUE(TIniSettingsStore::DefaultPath().empty());
  // Both variables are unset at this point, so one that was unset before the test needs no step.
  if (oldXdg)
    ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
  if (oldHome)
    ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
} // namespace vis
