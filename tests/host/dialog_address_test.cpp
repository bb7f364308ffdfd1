/*
 * Checks which strings OpenAddress hands to an opener, then how the xdg opener runs its program.
 * The table goes through a recording opener, so nothing is launched and the exact string handed
 * over can be compared. The xdg tests use the real opener, once with a shell script that writes
 * down its arguments and once with a path meant not to exist.
 */
#include "host/open_address.h"
#include "platform/linux/xdg_address_opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vis {
namespace {

class TRecordingOpener : public IAddressOpener {
public:
  std::vector<std::string> Opened;
  void Open(const std::string &address) override { Opened.push_back(address); }
};

TEST(DialogAddress, OpensOnlyWebAndMailAddresses) {
  const struct {
    const char *text;
    const char *opened; // nullptr: refused
  } cases[] = {
      {"http://x", "http://x"},
      {"HTTPS://x", "HTTPS://x"},
      {"https://www.example.com/a?b=1&c=$(id)", "https://www.example.com/a?b=1&c=$(id)"},
      {"ftp://files.example", "ftp://files.example"},
      {"mailto:a@b", "mailto:a@b"},
      {"MailTo:a@b?subject=Hi", "MailTo:a@b?subject=Hi"},
      {"www.x.com", "http://www.x.com"},
      {"WWW.X.COM/p", "http://WWW.X.COM/p"},
      {"  www.x.com ", "http://www.x.com"},
      {"http://caf\xE9.example", "http://caf\xC3\xA9.example"}, // ANSI to UTF-8
      {"", nullptr},
      {"   ", nullptr},
      {"http://", nullptr},
      {"mailto:", nullptr},
      {"www.", nullptr},
      {"file:///etc/passwd", nullptr},
      {"; rm -rf /", nullptr},
      {"javascript:alert(1)", nullptr},
      {"JAVASCRIPT:alert(1)", nullptr},
      {"data:text/html,x", nullptr},
      {"-e http://x", nullptr},
      {"--help", nullptr},
      {"C:\\Windows\\notepad.exe", nullptr},
      {"notepad.exe", nullptr},
      {"x.com", nullptr},
      {"http:x", nullptr},
      {"http://x y", nullptr},
      {"http://x\ty", nullptr},
      {"http://x\n--version", nullptr},
      {"http://x\x7F", nullptr},
      {"http://x\x81", nullptr}, // a C1 control
      {"http://x\xA0", nullptr}, // no-break space
      {" http://x\r", nullptr},
  };
  for (const auto &c : cases) {
    // A fresh opener per row, so Opened holds what this row alone caused. A refusal must both
    // return false and leave the list empty.
    TRecordingOpener opener;
    const bool handed = OpenAddress(opener, c.text);
    if (c.opened) {
      EXPECT_TRUE(handed) << c.text;
      EXPECT_EQ(opener.Opened, std::vector<std::string>{c.opened}) << c.text;
    } else {
      EXPECT_FALSE(handed) << c.text;
      EXPECT_TRUE(opener.Opened.empty()) << c.text;
    }
  }
  TRecordingOpener opener;
  EXPECT_FALSE(OpenAddress(opener, std::string_view("http://x\0y", 10)));
  EXPECT_FALSE(OpenAddress(opener, "http://" + std::string(3000, 'a')));
}

TEST(DialogAddress, XdgOpenerPassesTheAddressAsOneArgument) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "xdg_opener";
  fs::create_directories(dir);
  const fs::path script = dir / "fake-xdg-open";
  const fs::path out = dir / "args.txt";
  // Output left from an earlier run would satisfy the comparison even if the script did not run.
  fs::remove(out);
  {
    // The inner scope closes the stream, so the script is complete and no longer open for writing
    // when it is executed.
    std::ofstream s(script);
    s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
  }
  fs::permissions(script, fs::perms::owner_all);

  const std::string address = "https://x.example/?a=1&b=$(touch%20p)`id`;echo";
  TXdgAddressOpener opener(script.string());
  opener.Open(address);
  // The script must have finished writing args.txt before the test reads it.
  opener.WaitForChildren();
  std::ifstream in(out);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1\n" + address + "\n");
}

TEST(DialogAddress, XdgOpenerWithoutAProgramDoesNothing) {
  TXdgAddressOpener opener("/nonexistent/xdg-open");
  opener.Open("http://x");
  opener.WaitForChildren();
  SUCCEED();
}

} // namespace
} // namespace vis
