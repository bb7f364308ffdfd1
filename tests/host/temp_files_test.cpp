/*
 * Covers temporary files from their names to their removal. Pure functions first turn stored names
 * into plain ones and build names that carry a marker. The fixture then works on real folders and
 * files: it opens the private folder under a base of its own, creates files through it and
 * inspects the disk directly. The last tests sweep marked files left behind, including while a
 * second process holds the folder.
 */
#include "base/temp_files.h"

#include "base/errors.h"
#include "platform/linux/posix_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vis {
namespace {

namespace fs = std::filesystem;

struct SanitizeCase {
  AnsiString stored;
  std::string expected;
};

TEST(TempFileNames, SanitizeReducesStoredNamesToPlainNames) {
  // Everything up to the last separator goes, as does a drive prefix; any other colon becomes an
  // underscore. Control characters are dropped, and a result that is empty, "." or ".." is
  // replaced by the fallback name. Two literals are split because the b after the hex escape would
  // be read as another hex digit.
  const SanitizeCase cases[] = {
      {"../../etc/passwd", "passwd"},
      {"C:\\x\\y.wav", "y.wav"},
      {"C:y.wav", "y.wav"},
      {"..", "sound.wav"},
      {".", "sound.wav"},
      {"", "sound.wav"},
      {"dir\\..", "sound.wav"},
      {"a\x01"
       "b.wav",
       "ab.wav"},
      {"a\x7f"
       "b\n.wav",
       "ab.wav"},
      {"/abs/name", "name"},
      {"folder/", "sound.wav"},
      {"bell.wav:stream", "bell.wav_stream"},
      {"..wav", "..wav"},
      {"bell.wav", "bell.wav"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SanitizeFileName(c.stored, "sound.wav"), c.expected) << "stored: " << c.stored;
}

TEST(TempFileNames, LongNamesAreCutKeepingTheExtension) {
  const std::string name = SanitizeFileName(std::string(250, 'n') + ".wav", "sound.wav");
  // Of 254 characters 196 letters and the four of the extension remain.
  EXPECT_EQ(name.size(), 200u);
  EXPECT_EQ(name.substr(name.size() - 4), ".wav");
}

TEST(TempFileNames, ClipNamesCarryTickAndMarker) {
  // The marker is shared by the whole process, so it is put back at the end for the tests that
  // follow.
  const AnsiString saved = TempFileMarker();
  SetTempFileMarker(std::string(kTempFileMarkerBase) + std::string(kTempFileMarkerSaverSuffix));
  EXPECT_EQ(ClipTempName(123, "C:\\clips\\intro.avi"), "123(QZ_temporary)_SSintro.avi");
  // An empty path still yields a usable name, with clip.avi in place of the file's own.
  EXPECT_EQ(ClipTempName(7, ""), "7(QZ_temporary)_SSclip.avi");
  EXPECT_EQ(ClipSoundTempName(123), "123(QZ_temporary)_SS.avi");
  EXPECT_EQ(SoundTempName("C:\\sounds\\bell.wav"), "(QZ_temporary)_SSbell.wav");
  SetTempFileMarker(saved);
}

// Each test gets its own base folder, standing in for the system's temporary folder.
class PosixTempFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = PosixTempBase() + "/vistrelle-test-XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs the string's own buffer, and the
    // pattern is the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    // The name the folder is expected to get: a fixed prefix and the effective user id.
    usual_ = base_ / ("vistrelle-" + std::to_string(geteuid()));
  }
  void TearDown() override {
    std::error_code ec;
    // The error code overload keeps a failed clean-up from throwing out of the tear-down.
    fs::remove_all(base_, ec);
  }

  // With fallback set, an unacceptable usual folder leads to a fresh one; without it, opening
  // throws.
  std::shared_ptr<TTempFolder> Open(bool fallback = true) {
    return OpenPosixTempFolder({base_.string(), fallback});
  }

  // The stream is a temporary, so the text is flushed and the file closed by the end of the
  // statement.
  static void WriteFile(const fs::path &p, const std::string &text) { std::ofstream(p) << text; }
  static std::string ReadText(const fs::path &p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static mode_t ModeOf(const fs::path &p) {
    struct stat st {};
    // lstat looks at the entry itself, so a link would not pass with the mode of its target.
    EXPECT_EQ(lstat(p.c_str(), &st), 0);
    return st.st_mode & 0777;
  }

  fs::path base_, usual_;
};

TEST_F(PosixTempFolderTest, MakesAPrivateFolderOncePerUser) {
  auto folder = Open();
  EXPECT_EQ(folder->Path(), usual_.string());
  EXPECT_TRUE(fs::is_directory(usual_));
  EXPECT_EQ(ModeOf(usual_), 0700u);
  folder.reset();
  EXPECT_EQ(Open()->Path(), usual_.string()); // found again, not made anew
}

TEST_F(PosixTempFolderTest, CreatedFilesArePrivateAndHoldWhatWasWritten) {
  auto folder = Open();
  auto created = CreateTempFile(folder, "bell.wav", TNameClash::Fail);
  ASSERT_TRUE(created);
  const uint8_t bytes[] = {'R', 'I', 'F', 'F'};
  EXPECT_TRUE(created->Writer->Write(bytes));
  // Closing first makes sure the bytes have reached the file before it is read back.
  EXPECT_TRUE(created->Writer->Close());
  EXPECT_EQ(created->File.Path(), (usual_ / "bell.wav").string());
  EXPECT_EQ(ReadText(usual_ / "bell.wav"), "RIFF");
  EXPECT_EQ(ModeOf(usual_ / "bell.wav"), 0600u);
}

TEST_F(PosixTempFolderTest, ExclusiveCreationNeverReplacesAFile) {
  auto folder = Open();
  WriteFile(usual_ / "bell.wav", "theirs");
  bool taken = false;
  // The flag tells a name that is already in use from other failures, which also return null.
  EXPECT_EQ(folder->CreateExclusive("bell.wav", &taken), nullptr);
  EXPECT_TRUE(taken);
  EXPECT_FALSE(CreateTempFile(folder, "bell.wav", TNameClash::Fail));
  EXPECT_EQ(ReadText(usual_ / "bell.wav"), "theirs");

  auto numbered = CreateTempFile(folder, "bell.wav", TNameClash::Number);
  ASSERT_TRUE(numbered);
  // The number goes before the extension, so the file type is kept.
  EXPECT_EQ(numbered->File.Name(), "bell-1.wav");
  EXPECT_EQ(ReadText(usual_ / "bell.wav"), "theirs");
}

TEST_F(PosixTempFolderTest, ALinkInTheFolderIsNotFollowed) {
  auto folder = Open();
  WriteFile(base_ / "target", "keep");
  fs::create_symlink(base_ / "target", usual_ / "clip.avi");
  // The link itself occupies the name, so exclusive creation fails even though the target could be
  // written.
  EXPECT_EQ(folder->CreateExclusive("clip.avi"), nullptr);
  EXPECT_EQ(ReadText(base_ / "target"), "keep");
}

TEST_F(PosixTempFolderTest, TempFileDeletesOnlyWhatItCreated) {
  auto folder = Open();
  {
    auto created = CreateTempFile(folder, "own.wav", TNameClash::Fail);
    ASSERT_TRUE(created);
    created->Writer.reset();
    // Ownership moves along, leaving the source with nothing to delete. The file goes when this
    // object leaves the block, not before.
    TTempFile moved = std::move(created->File);
    EXPECT_FALSE(created->File.Owns());
    EXPECT_TRUE(fs::exists(usual_ / "own.wav"));
  }
  EXPECT_FALSE(fs::exists(usual_ / "own.wav"));

  WriteFile(usual_ / "theirs.wav", "x");
  { auto failed = CreateTempFile(folder, "theirs.wav", TNameClash::Fail); }
  // A failed creation owns nothing, so its end must not delete the file that caused the clash.
  EXPECT_TRUE(fs::exists(usual_ / "theirs.wav"));
}

TEST_F(PosixTempFolderTest, NamesThatLeaveTheFolderAreRefused) {
  auto folder = Open();
  WriteFile(base_ / "victim", "keep");
  // Creating and removing must both reject these names; "../victim" would otherwise reach the file
  // in the base folder.
  for (const char *name : {"../victim", "..", ".", "", "a/b"}) {
    EXPECT_EQ(folder->CreateExclusive(name), nullptr) << name;
    EXPECT_FALSE(folder->Remove(name)) << name;
  }
  EXPECT_TRUE(fs::exists(base_ / "victim"));
}

TEST_F(PosixTempFolderTest, UnsafeUsualFolderIsRefused) {
  struct Setup {
    const char *what;
    void (*make)(const fs::path &base, const fs::path &usual);
  };
  const Setup setups[] = {
      {"open to others",
       [](const fs::path &, const fs::path &usual) {
         fs::create_directory(usual);
         // Sets the mode explicitly, as the one given at creation depends on the process's umask.
         chmod(usual.c_str(), 0755);
       }},
      {"a link to a private folder",
       [](const fs::path &base, const fs::path &usual) {
         fs::create_directory(base / "elsewhere");
         chmod((base / "elsewhere").c_str(), 0700);
         fs::create_directory_symlink(base / "elsewhere", usual);
       }},
      {"a file", [](const fs::path &, const fs::path &usual) { WriteFile(usual, "x"); }},
  };
  for (const auto &s : setups) {
    SCOPED_TRACE(s.what);
    // Each setup needs an untouched base, so the fixture's steps are repeated by hand within the
    // one test.
    TearDown();
    SetUp();
    s.make(base_, usual_);
    EXPECT_THROW(Open(false), TFileError);

    auto fallback = Open(true);
    EXPECT_NE(fallback->Path(), usual_.string());
    // Finding the text at position 0 makes this a prefix test: the fresh folder is named after the
    // usual one, followed by a dash and more.
    EXPECT_EQ(fallback->Path().rfind(usual_.string() + "-", 0), 0u);
    EXPECT_EQ(ModeOf(fallback->Path()), 0700u);
    // Copied, because the folder object is gone when the path is checked.
    const std::string fresh = fallback->Path();
    fallback.reset();
    EXPECT_FALSE(fs::exists(fresh)); // an empty fresh folder goes with the run
    // Only the link setup creates this folder; it must stay empty, which shows that nothing was
    // put there through the link.
    if (fs::exists(base_ / "elsewhere")) {
      EXPECT_TRUE(fs::is_empty(base_ / "elsewhere"));
    }
  }
}

TEST_F(PosixTempFolderTest, SweepDeletesOnlyMarkedFilesInThePrivateFolder) {
  auto folder = Open();
  const std::string marker = "(QZ_temporary)_SS";
  // The whole marker must occur in the name, with matching case: neither the lower-case variant
  // nor the one lacking "_SS" is swept.
  const struct {
    const char *name;
    bool swept;
  } files[] = {
      {"123(QZ_temporary)_SS.avi", true},
      {"9(QZ_temporary)_SSintro.avi", true},
      {"123(qz_temporary)_SS.avi", false},
      {"123(QZ_temporary).avi", false},
      {"bell.wav", false},
  };
  for (const auto &f : files)
    WriteFile(usual_ / f.name, "x");
  WriteFile(base_ / "5(QZ_temporary)_SS.avi", "outside");

  EXPECT_EQ(SweepTempFiles(*folder, marker), 2);
  for (const auto &f : files)
    EXPECT_EQ(fs::exists(usual_ / f.name), !f.swept) << f.name;
  EXPECT_TRUE(fs::exists(base_ / "5(QZ_temporary)_SS.avi"));
}

TEST_F(PosixTempFolderTest, SweepLeavesTheFilesOfAnotherRunningSaver) {
  auto folder = Open();
  const std::string name = "(QZ_temporary)_SSchime.wav";
  WriteFile(usual_ / name, "x");

  // Another saver holds the folder from another process, as long as the pipe is open.
  int release[2], ready[2];
  ASSERT_EQ(pipe(release), 0);
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  // The child opens the folder for itself, reports over one pipe and then blocks on the other
  // until the parent writes.
  if (other == 0) {
    auto held = Open();
    char c = 1;
    (void)!write(ready[1], &c, 1);
    (void)!read(release[0], &c, 1);
    // Leaves at once, so the child neither runs destructors nor carries on with the parent's
    // tests.
    _exit(0);
  }
  char c = 0;
  // Waits until the child holds the folder; without this the sweep could run too early and delete
  // the file.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(SweepTempFiles(*folder, "(QZ_temporary)_SS"), 0);
  EXPECT_TRUE(fs::exists(usual_ / name));

  (void)!write(release[1], &c, 1);
  int status = 0;
  // The child's hold is certain to be over only once its process has ended, so the second sweep
  // must come after this.
  waitpid(other, &status, 0);
  EXPECT_EQ(SweepTempFiles(*folder, "(QZ_temporary)_SS"), 1);
  EXPECT_FALSE(fs::exists(usual_ / name));
  for (int fd : {release[0], release[1], ready[0], ready[1]})
    close(fd);
}

} // namespace
} // namespace vis
