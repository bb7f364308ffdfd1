/*
 * Exercises reading and replacing files on a real disk. The fixture gives each test its own empty
 * temporary folder, in which tests plant files, folders, links or FIFOs, run the file functions,
 * and then look at contents, entry types and the number of entries. Counting entries is what
 * reveals a temporary file left behind. Cases with links, FIFOs and permission bits are built only
 * outside Windows.
 */
#include "base/file_access.h"
#include "base/stream.h"

#include <gtest/gtest.h>

#include "fixture_file.h"

#include <filesystem>
#include <fstream>
#include <functional>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vis {
namespace {

namespace fs = std::filesystem;

class FileAccess : public ::testing::Test {
protected:
  FileAccess() {
    // The process id and test name keep test programs running at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() /
          ("vistrelle-files-" + std::to_string(test::ProcessId()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left, since Entries relies
    // on an empty start.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~FileAccess() override { fs::remove_all(dir); }

  std::string Put(const std::string &name, const std::string &text) const {
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  static std::string Text(const fs::path &p) {
    // A file that cannot be opened reads as empty text, without an exception.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  size_t Entries() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {}));
  }

  fs::path dir;
};

// Differs from the planted "old" and "keep", so the contents show which write took effect.
const std::vector<uint8_t> kBytes = {'n', 'e', 'w'};

TEST_F(FileAccess, InputsAreRegularFilesOnly) {
  const std::string file = Put("a.bin", "hello");
  fs::create_directory(dir / "folder");
  EXPECT_EQ(ReadWholeFile(file), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
  // The cause is a piece of text that the error message must contain.
  struct TRefused {
    const char *name, *cause;
  };
  std::vector<TRefused> refused = {{"folder", "a folder"}};
#if !defined(_WIN32)
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink(file, dir / "link");
  EXPECT_EQ(ReadWholeFile((dir / "link").string()).size(), 5u); // a link to a file is fine
  refused.push_back({"fifo", "a FIFO"});
  // This wording comes from the POSIX system message, so it is expected only here; the missing
  // file is checked for the exception alone on every platform below.
  refused.push_back({"missing", "No such file"});
#endif
  for (const auto &c : refused) {
    // A FIFO without a writer must not block the open.
    try {
      TFileStream s((dir / c.name).string());
      ADD_FAILURE() << c.name << " was opened";
    } catch (const TFileError &e) {
      EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ReadWholeFile((dir / "missing").string()), TFileError);
#if defined(_WIN32)
  EXPECT_THROW(ReadWholeFile("NUL"), TFileError);
#else
  // The null device exists and can be opened, but it is no regular file.
  EXPECT_THROW(ReadWholeFile("/dev/null"), TFileError);
#endif
}

TEST_F(FileAccess, OutputsReplaceOnlyWhatTheyMay) {
  const std::string victim = Put("victim", "keep");
  // plant creates whatever stands at the output path beforehand, replace is passed on to
  // WriteOutputFile, and written tells whether the call must succeed or throw.
  struct TCase {
    const char *name;
    std::function<void(const fs::path &)> plant;
    bool replace, written;
  };
  std::vector<TCase> cases = {
      {"new file", [](const fs::path &) {}, false, true},
      {"existing file kept", [&](const fs::path &p) { Put(p.filename().string(), "old"); }, false,
       false},
      {"existing file replaced", [&](const fs::path &p) { Put(p.filename().string(), "old"); },
       true, true},
      {"folder refused", [](const fs::path &p) { fs::create_directory(p); }, true, false},
  };
#if !defined(_WIN32)
  cases.insert(
      cases.end(),
      {
          {"link kept", [&](const fs::path &p) { fs::create_symlink(victim, p); }, false, false},
          {"link replaced, not its target",
           [&](const fs::path &p) { fs::create_symlink(victim, p); }, true, true},
          {"dangling link kept", [&](const fs::path &p) { fs::create_symlink(dir / "nowhere", p); },
           false, false},
          {"dangling link replaced",
           [&](const fs::path &p) { fs::create_symlink(dir / "nowhere", p); }, true, true},
          {"FIFO refused", [](const fs::path &p) { ::mkfifo(p.c_str(), 0600); }, true, false},
      });
#endif
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own name because the entries of earlier cases stay in the folder.
    const fs::path out = dir / ("out" + std::to_string(n++));
    c.plant(out);
    // symlink_status looks at the link itself; status would follow it and report a dangling link
    // as not found.
    const auto before = fs::symlink_status(out).type();
    // Counted after planting, so a new file must add one entry, while a replacement or a refusal
    // adds none.
    const size_t entries = Entries();
    bool thrown = false;
    try {
      WriteOutputFile(out.string(), kBytes, c.replace);
    } catch (const TFileError &) {
      thrown = true;
    }
    EXPECT_EQ(thrown, !c.written);
    EXPECT_EQ(Text(victim), "keep");
    // Writing through a dangling link would have created its target.
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    if (c.written) {
      EXPECT_EQ(fs::symlink_status(out).type(), fs::file_type::regular);
      EXPECT_EQ(Text(out), "new");
    } else {
      EXPECT_EQ(fs::symlink_status(out).type(), before);
    }
    // No temporary file stays behind either way.
    EXPECT_EQ(Entries(), entries + (before == fs::file_type::not_found && c.written ? 1 : 0));
  }
}

TEST_F(FileAccess, UnfinishedOutputLeavesTheOldFile) {
  const std::string out = Put("out", "old");
  {
    // Leaving the block without finishing the output must discard it, although replacing was
    // allowed.
    TOutputFile f(out, true);
    f.Write(kBytes);
    EXPECT_EQ(Text(f.ReopenName()), "new"); // the very file being written
  }
  EXPECT_EQ(Text(out), "old");
  EXPECT_EQ(Entries(), 1u);
}

#if !defined(_WIN32)
TEST_F(FileAccess, OutputPermissionsFollowTheMask) {
  // The mask belongs to the whole process, so the old one is kept and put back at the end. With
  // 022, mode 0777 becomes 0755 and 0666 becomes 0644.
  const mode_t mask = ::umask(022);
  for (const bool executable : {false, true}) {
    const fs::path out = dir / (executable ? "program" : "data");
    WriteOutputFile(out.string(), kBytes, false, executable);
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    // 07777 removes the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, executable ? 0755u : 0644u);
  }
  ::umask(mask);
}
#endif

} // namespace
} // namespace vis
