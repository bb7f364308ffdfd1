#include "host/dialog_layout.h"
#include "host/dialog_template.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

// A two-item template written out by hand, offsets from the template's start.
const std::vector<uint8_t> kSmallTemplate = {
    0xC0, 0x00, 0xC8, 0x80,             //  0 style
    0x00, 0x00, 0x00, 0x00,             //  4 extended style
    0x02, 0x00,                         //  8 item count
    0x00, 0x00, 0x00, 0x00,             // 10 x, y
    0x0A, 0x00, 0x14, 0x00,             // 14 width 10, height 20
    0x00, 0x00,                         // 18 no menu
    0x00, 0x00,                         // 20 default class
    'A',  0x00, 'b',  0x00, 0x00, 0x00, // 22 caption "Ab"
    0x08, 0x00,                         // 28 point size
    'X',  0x00, 0x00, 0x00,             // 30 face "X"
    0x00, 0x00,                         // 34 padding to 36
    0x01, 0x00, 0x01, 0x50,             // 36 item 1 style 0x50010001
    0x00, 0x00, 0x00, 0x00,             // 40 extended style
    0x01, 0x00, 0x02, 0x00,             // 44 x 1, y 2
    0x03, 0x00, 0x04, 0x00,             // 48 width 3, height 4
    0x01, 0x00,                         // 52 id 1
    0xFF, 0xFF, 0x80, 0x00,             // 54 button atom
    'O',  0x00, 'K',  0x00, 0x00, 0x00, // 58 "OK"
    0x00, 0x00,                         // 64 no creation data
    0x00, 0x00,                         // 66 padding to 68
    0x00, 0x00, 0x00, 0x50,             // 68 item 2 style 0x50000000
    0x00, 0x00, 0x00, 0x00,             // 72 extended style
    0xFB, 0xFF, 0x06, 0x00,             // 76 x -5, y 6
    0x07, 0x00, 0x08, 0x00,             // 80 width 7, height 8
    0xC8, 0x00,                         // 84 id 200
    0xFF, 0xFF, 0x82, 0x00,             // 86 static atom
    0xAC, 0x20, 0xE9, 0x00, 0x00, 0x00, // 90 "\x80\xE9" = U+20AC U+00E9
    0x00, 0x00,                         // 96 no creation data, end at 98
};

TEST(DialogTemplate, WriterProducesTheStandardLayoutByteForByte) {
  TDialogTemplateWriter w;
  TDialogHeader h;
  h.ItemCount = 2;
  h.Width = 10;
  h.Height = 20;
  h.Caption = "Ab";
  h.PointSize = 8;
  h.FaceName = "X";
  w.WriteHeader(h);
  EXPECT_EQ(w.Cursor(), 34u);
  w.AddDialogItem(0x00010001, 1, "OK", TDialogClass::dcButton, 1, 2, 3, 4);
  EXPECT_EQ(w.Cursor(), 66u);
  w.AddDialogItem(0, 200, "\x80\xE9", TDialogClass::dcStatic, -5, 6, 7, 8);
  EXPECT_EQ(w.Bytes(), kSmallTemplate);
}

TEST(DialogTemplate, BuildsALayoutAtScaleOne) {
  TDialogLayout l;
  l.Caption = "Ab";
  l.FontName = "X";
  l.FontSize = 8;
  l.Width = 10;
  l.Height = 20;
  l.Items = {{1, TDialogClass::dcButton, 0x00010001, "OK", 1, 2, 3, 4},
             {200, TDialogClass::dcStatic, 0, "\x80\xE9", -5, 6, 7, 8}};
  EXPECT_EQ(BuildDialogTemplate(l, {1.0, 1.0}), kSmallTemplate);
}

TEST(DialogTemplate, ScrollBarAtomAndEmptyText) {
  TDialogTemplateWriter w;
  w.WriteHeader({});
  w.AddDialogItem(0x00010002, 6, "", TDialogClass::dcScrollBar, 0, 0, 0, 0);
  const auto b = w.Bytes();
  // header: 18 fixed + menu + class + empty caption + size + empty face = 28, item at 28
  ASSERT_EQ(b.size(), 28u + 26u);
  EXPECT_EQ(b[28], 0x02);
  EXPECT_EQ(b[30], 0x01);
  EXPECT_EQ(b[31], 0x50);
  EXPECT_EQ(b[44], 6); // id
  EXPECT_EQ(b[46], 0xFF);
  EXPECT_EQ(b[47], 0xFF);
  EXPECT_EQ(b[48], 0x84);
  EXPECT_EQ(b[49], 0x00);
  for (size_t i = 50; i < b.size(); ++i)
    EXPECT_EQ(b[i], 0) << i; // empty text, no creation data
}

TEST(DialogTemplate, AlignsToDwords) {
  const struct {
    size_t in, out;
  } cases[] = {{0, 0}, {1, 4}, {3, 4}, {4, 4}, {5, 8}, {65533, 65536}};
  for (const auto &c : cases)
    EXPECT_EQ(AlignToDword(c.in), c.out) << c.in;
}

TEST(DialogTemplate, ConvertsWindows1252ToUtf16) {
  EXPECT_EQ(AnsiToUtf16("a\x80\x8D\x9F\xA0\xFF"),
            std::u16string(u"a\u20AC\u008D\u0178\u00A0\u00FF"));
}

TEST(DialogTemplate, RefusesTextsBeyondTheBuffer) {
  TDialogLayout l = ConfigDialogLayout({});
  l.Items[0].Text.assign(40000, 'x'); // 80,000 bytes as UTF-16
  EXPECT_THROW(BuildDialogTemplate(l, {}), TDialogTemplateOverflow);

  TDialogTemplateWriter w(40);
  w.WriteHeader({});
  EXPECT_THROW(w.AddDialogItem(0, 1, "", TDialogClass::dcButton, 0, 0, 0, 0),
               TDialogTemplateOverflow);
}

} // namespace
} // namespace vis
