/*
 * Turns a dialog layout into pixel rectangles, prepares control texts for the toolkit, and passes
 * a reply's actions to the view. The functions keep no state between calls; only ApplyDialogReply
 * acts on something outside, through the IDialogView it is given.
 */
#include "platform/linux/dialog_geometry.h"

#include <algorithm>

#include <type_traits>
#include <variant>

namespace vis {

// Scaling to dialog units comes first, then the font's base unit: 50 dialog units across with a
// CharWidth of 8 give 50 * 8 / 4 = 100 pixels.
int32_t LayoutToPixels(int32_t value, double factor, int32_t baseUnit, int32_t divisor) {
  return MulDiv(LayoutToDialogUnits(value, factor), baseUnit, divisor);
}

TDialogGeometry DialogPixelGeometry(const TDialogLayout &layout, TDialogScale scale,
                                    TDialogBaseUnits u) {
  auto px = [&](int32_t v) { return LayoutToPixels(v, scale.fx, u.CharWidth, 4); };
  auto py = [&](int32_t v) { return LayoutToPixels(v, scale.fy, u.CharHeight, 8); };
  TDialogGeometry g;
  g.ClientWidth = px(layout.Width);
  g.ClientHeight = py(layout.Height);
  g.Items.reserve(layout.Items.size());
  for (const TLayoutItem &item : layout.Items)
    g.Items.push_back({px(item.X), py(item.Y), px(item.Width), py(item.Height)});
  return g;
}

AnsiString TextWithinRect(const AnsiString &text, const TPixelRect &r) {
  // No readable font is smaller than this; lines wrap at the rectangle's width.
  constexpr int32_t kMinRowPixels = 4, kMinCharPixels = 2;
  // The extra one covers a partly visible row, and a negative size counts as 0. A 100 by 20
  // rectangle allows 51 columns and 6 rows.
  const int64_t rows = std::max(r.Height, 0) / kMinRowPixels + 1;
  const int64_t columns = std::max(r.Width, 0) / kMinCharPixels + 1;
  int64_t row = 0, column = 0;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (++row >= rows) {
        ++i; // the line keeps its end
        break;
      }
      column = 0;
    } else if (++column > columns) {
      if (++row >= rows)
        break;
      // The character that overflowed is already the first one of the new row.
      column = 1;
    }
  }
  return text.substr(0, i);
}

// Builds the label in one pass, before the conversion to UTF-8. "&Save_a" becomes "_Save__a", and
// a single '&' at the very end is dropped, as no character follows for it to mark.
std::string ToolkitLabelText(const AnsiString &text) {
  AnsiString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out += '&';
        ++i;
      } else if (i + 1 < text.size()) {
        out += '_';
      }
    } else if (c == '_') {
      out += "__";
    } else if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
      out += '\n';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == '\n')
    out.pop_back();
  return AnsiToUtf8(out);
}

// The action's type picks the view call at compile time. The last branch takes whatever type is
// not named above it, so a new action type needs its own branch, or it either fails to compile for
// lack of Text or is opened as an address.
void ApplyDialogReply(const TDialogReply &reply, IDialogView &view) {
  for (const TDialogAction &action : reply.Actions) {
    std::visit(
        [&view](const auto &a) {
          using T = std::decay_t<decltype(a)>;
          if constexpr (std::is_same_v<T, TMoveDialogAction>)
            view.Move(a.X, a.Y);
          else if constexpr (std::is_same_v<T, TSetScrollRangeAction>)
            view.SetScrollRange(a.Id, a.Min, a.Max);
          else if constexpr (std::is_same_v<T, TSetScrollPosAction>)
            view.SetScrollPos(a.Id, a.Position);
          else if constexpr (std::is_same_v<T, TSetItemTextAction>)
            view.SetItemText(a.Id, a.Text);
          else if constexpr (std::is_same_v<T, TSetCheckAction>)
            view.SetCheck(a.Id, a.Checked);
          else if constexpr (std::is_same_v<T, TSaveSettingsAction>)
            view.SaveSettings();
          else if constexpr (std::is_same_v<T, TPostQuitAction>)
            view.Quit();
          else if constexpr (std::is_same_v<T, TShowAboutAction>)
            view.ShowAbout();
          else
            view.OpenAddress(a.Text);
        },
        action);
  }
}

} // namespace vis
