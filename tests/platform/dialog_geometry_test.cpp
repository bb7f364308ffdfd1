/*
 * Checks how dialogs turn into pixels, label texts and actions without opening a window. Font
 * measurements come from a table, so the numbers are the same on any machine. Layout sizes are
 * divided by the font's scale, rounded to whole dialog units and then rounded again to pixels.
 * Dialog procedures answer a message with a reply, which is applied to a view that writes down the
 * calls it gets, and the order of those calls is part of what is checked.
 */
#include "platform/linux/dialog_geometry.h"

#include "host/about_dialog.h"
#include "host/config_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vis {
namespace {

// Base units of fonts by name, as a port would measure them.
class TTableMetrics : public IDialogFontMetrics {
public:
  // std::less<> lets find take a string_view without building a string first.
  std::map<std::string, TDialogBaseUnits, std::less<>> Fonts;
  std::optional<TDialogBaseUnits> MeasureBaseUnits(int32_t, std::string_view face) override {
    const auto it = Fonts.find(face);
    if (it == Fonts.end())
      return std::nullopt;
    return it->second;
  }
};

constexpr TDialogBaseUnits kSansSerif8{6, 13}; // 8-point "MS Sans Serif" on 96 pixels per inch

// Enters both faces, because the table gives no measurement for a name it does not hold. Passing
// kSansSerif8 as author gives the reference geometry.
TDialogGeometry GeometryIn(TDialogBaseUnits author, const TDialogLayout &layout) {
  TTableMetrics metrics;
  metrics.Fonts["MS Sans Serif"] = kSansSerif8;
  metrics.Fonts["Author"] = author;
  return DialogPixelGeometry(layout, MeasureDialogScale(metrics, 10, "Author"), author);
}

TEST(DialogGeometry, LayoutUnitsToPixelsThroughDialogUnits) {
  TConfigDialogTexts texts;
  texts.ShowGoButton = texts.ShowAboutButton = true;
  const TDialogLayout layout = ConfigDialogLayout(texts);
  // In the reference font the factors are 1.59 and 1.55 exactly.
  const TDialogGeometry g = GeometryIn(kSansSerif8, layout);
  // 304 / 1.59 = 191.2 -> 191 units, 191 * 6 / 4 = 286.5 -> 287; 240 / 1.55 -> 155, * 13 / 8.
  EXPECT_EQ(g.ClientWidth, 287);
  EXPECT_EQ(g.ClientHeight, 252);
  // Ends the test if the counts differ, since the checks below index into g.Items.
  ASSERT_EQ(g.Items.size(), layout.Items.size());
  // OK at 202, 6 (91 x 23): 127 -> 191 (190.5 away from zero), 4 -> 7; 57 -> 86, 15 -> 24.
  EXPECT_EQ(g.Items[2], (TPixelRect{191, 7, 86, 24}));
  // The speed bar at 6, 24 (187 x 19): 4 -> 6, 15 -> 24; 118 -> 177, 12 -> 20.
  EXPECT_EQ(g.Items[0], (TPixelRect{6, 24, 177, 20}));
  EXPECT_EQ(LayoutToPixels(0, 1.59, 6, 4), 0);
}

// Sizes may differ by a few pixels because rounding steps depend on the font: a horizontal dialog
// unit is 6 / 4 = 1.5 pixels in the reference font but 12 / 4 = 3 in the widest one here.
TEST(DialogGeometry, AnyAuthorFontKeepsTheReferencePixelSize) {
  const TDialogLayout layout = AboutDialogLayout({});
  const TDialogGeometry reference = GeometryIn(kSansSerif8, layout);
  for (const TDialogBaseUnits author :
       {TDialogBaseUnits{7, 16}, TDialogBaseUnits{5, 11}, TDialogBaseUnits{12, 27}}) {
    const TDialogGeometry g = GeometryIn(author, layout);
    EXPECT_NEAR(g.ClientWidth, reference.ClientWidth, 3) << author.CharWidth;
    EXPECT_NEAR(g.ClientHeight, reference.ClientHeight, 3) << author.CharHeight;
    EXPECT_NEAR(g.Items[0].X, reference.Items[0].X, 3);
    EXPECT_NEAR(g.Items[0].Y, reference.Items[0].Y, 3);
  }
}

TEST(DialogGeometry, ToolkitLabelTexts) {
  // An ampersand marks the access key and becomes an underscore, so a real underscore is doubled.
  // Only one line end is dropped at the end of a text, which is why two carriage returns leave one
  // newline. The last row goes from the Windows code page to UTF-8, where 0x80 is the euro sign,
  // E2 82 AC.
  const struct {
    AnsiString Text;
    std::string Label;
  } cases[] = {
      {"", ""},
      {"OK", "OK"},
      {"&Play sound", "_Play sound"},
      {"Tom && Jerry", "Tom & Jerry"},
      {"snake_case", "snake__case"},
      {"dangling&", "dangling"},
      {"one\rtwo\r", "one\ntwo"},
      {"dos\r\nlines\r", "dos\nlines"},
      {"\r\r", "\n"},
      {"Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ToolkitLabelText(c.Text), c.Label) << c.Text;
}

TEST(DialogGeometry, TextWithinRectKeepsWhatTheRectangleCanShow) {
  // 8 x 8 pixels: 3 rows of 5 characters at the smallest font.
  const TPixelRect r{0, 0, 8, 8};
  // Wrapped lines use up rows: "abcdefg" takes two of the three with 5 + 2 characters, "xy" takes
  // the third, and "z" is cut.
  const struct {
    AnsiString Text, Kept;
  } cases[] = {
      {"", ""},
      {"short\r", "short\r"},
      {"one\rtwo\rthree\rfour\r", "one\rtwo\rthree\r"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmno"}, // wrapped into the three rows
      {"abcdefg\rxy\rz\r", "abcdefg\rxy\r"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TextWithinRect(c.Text, r), c.Kept) << c.Text;
  // A scene's 4,000 lines of 250 characters come down to a rectangle full.
  AnsiString many;
  for (int i = 0; i < 4000; ++i)
    many += AnsiString(250, 'W') + "\r";
  // The bound counts as in the small case, where 8 / 2 + 1 = 5 characters and 8 / 4 + 1 = 3 rows
  // fit: 600 / 2 + 1 = 301 and 80 / 4 + 1 = 21, so under 6321 of about a million characters
  // remain.
  EXPECT_LT(TextWithinRect(many, {0, 0, 600, 80}).size(), 301u * 21u);
}

// Records what the procedures ask of the port, one line per action.
class TRecordingView : public IDialogView {
public:
  std::vector<std::string> Calls;
  void Move(int32_t x, int32_t y) override { Add("move " + N(x) + " " + N(y)); }
  void SetScrollRange(uint16_t id, int32_t min, int32_t max) override {
    Add("range " + N(id) + " " + N(min) + ".." + N(max));
  }
  void SetScrollPos(uint16_t id, int32_t position) override {
    Add("pos " + N(id) + " " + N(position));
  }
  void SetItemText(uint16_t id, const AnsiString &text) override {
    Add("text " + N(id) + " " + text);
  }
  void SetCheck(uint16_t id, bool checked) override {
    Add("check " + N(id) + " " + (checked ? "on" : "off"));
  }
  void SaveSettings() override { Add("save"); }
  void Quit() override { Add("quit"); }
  void ShowAbout() override { Add("about"); }
  void OpenAddress(const AnsiString &text) override { Add("open " + text); }

private:
  static std::string N(int32_t v) { return std::to_string(v); }
  void Add(std::string s) { Calls.push_back(std::move(s)); }
};

// Uses a new view for each message, so the list holds only what this one caused, while the dialog
// keeps its state between calls.
std::vector<std::string> Actions(TConfigDialog &dialog, const TDialogMsg &msg) {
  TRecordingView view;
  ApplyDialogReply(dialog.Handle(msg), view);
  return view.Calls;
}

TEST(DialogReplies, ConfigurationActionsInOrder) {
  TConfigSettings settings{50, 1};
  TConfigDialog dialog(settings, "www.example.com", 3);
  // The window is centred: (1024 - 300) / 2 = 362 and (768 - 250) / 2 = 259. The interval of 50
  // shows as 1000 / 50 = 20 frames per second.
  EXPECT_EQ(Actions(dialog, TDialogInitMsg{1024, 768, 300, 250}),
            (std::vector<std::string>{"move 362 259", "range 6 1..40", "pos 6 0", "pos 6 20",
                                      "text 200 20 frames per second", "check 5 on"}));
  TDialogScrollMsg end;
  end.Action = TScrollAction::saRight;
  end.PointerX = end.PointerY = -1;
  end.BarWidth = 177;
  end.BarHeight = 20;
  EXPECT_EQ(Actions(dialog, end),
            (std::vector<std::string>{"pos 6 40", "text 200 40 frames per second"}));
  // 1000 / 40 = 25. The dialog writes to the caller's settings at once, before OK is pressed.
  EXPECT_EQ(settings.TimerInterval, 25);
  EXPECT_EQ(Actions(dialog, TDialogCommandMsg{kIdSoundBox}), std::vector<std::string>{});
  EXPECT_EQ(settings.PlaySound, 0);
  EXPECT_EQ(Actions(dialog, TDialogCommandMsg{kIdGo}),
            std::vector<std::string>{"open www.example.com"});
  EXPECT_EQ(Actions(dialog, TDialogCommandMsg{kIdAbout}), std::vector<std::string>{"about"});
  EXPECT_EQ(Actions(dialog, TDialogCommandMsg{kIdOk}), (std::vector<std::string>{"save", "quit"}));

  // With 5 instead of 3 as the last argument, OK quits without saving.
  TConfigDialog noSave(settings, "", 5);
  EXPECT_EQ(Actions(noSave, TDialogCommandMsg{kIdOk}), std::vector<std::string>{"quit"});
  EXPECT_EQ(Actions(noSave, TDialogCommandMsg{kIdCancel}), std::vector<std::string>{"quit"});
}

// One view collects the replies to all three messages; the close command and Cancel together give
// a single quit.
TEST(DialogReplies, AboutOpensAndCloses) {
  const TAboutDialog about("mailto:fish@example.com");
  TRecordingView view;
  ApplyDialogReply(about.Handle(TDialogCommandMsg{kIdGo}), view);
  ApplyDialogReply(about.Handle(TDialogSysCommandMsg{TSysCommand::scClose}), view);
  ApplyDialogReply(about.Handle(TDialogCommandMsg{kIdCancel}), view);
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"open mailto:fish@example.com", "quit"}));
}

} // namespace
} // namespace vis
