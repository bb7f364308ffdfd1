/*
 * Shows the settings, About and message boxes with GTK 3. For the first two, a TGtkDialog builds a
 * window from a layout, turns GTK signals into dialog messages for a host procedure, and has the
 * reply carried out on itself through the IDialogView methods. Run sends the init message, shows
 * the window and spins its own main loop until Quit, so the Show functions block until the dialog
 * is over. The message box uses GTK's own dialog instead and maps the pressed button to an answer.
 * Each Show function first asks GtkDialogsAvailable, which initialises GTK, and does nothing
 * without a display.
 */
#include "platform/linux/gtk_dialogs.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/rounding.h"
#include "engine/kinetorama.h"
#include "host/about_dialog.h"
#include "host/dialog_layout.h"
#include "platform/linux/dialog_geometry.h"
#include "platform/linux/end_signals.h"
#include "platform/linux/message_box_form.h"
#include "platform/linux/pango_font_metrics.h"

namespace vis {

namespace {

constexpr const char *kDialogStyleClass = "vistrelle-dialog";
constexpr const char *kItemIdKey = "vistrelle-item-id";
constexpr guint kEndWatchMs = 50; // how often a dialog looks for an end signal

// Theme minimums would make the controls larger than their places in the layout.
constexpr const char *kDialogCss = ".vistrelle-dialog button { min-height: 0; min-width: 0; "
                                   "padding: 0 4px; }\n"
                                   ".vistrelle-dialog checkbutton { padding: 0; }\n"
                                   ".vistrelle-dialog scrollbar slider { min-width: 16px; "
                                   "min-height: 12px; }\n";

// Runs once per process, since the provider is attached to the whole screen. The rules reach only
// widgets below a window with the dialog's style class. The screen keeps its own reference to the
// provider, so ours is dropped.
void InstallDialogCss() {
  static bool installed = false;
  if (installed)
    return;
  installed = true;
  GtkCssProvider *css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, kDialogCss, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

// GDK reports -1 when no resolution is set; the default stands in then.
int32_t ScreenPixelsPerInch() {
  const double r = gdk_screen_get_resolution(gdk_screen_get_default());
  return r > 0 ? RoundHalfEven(r) : kDefaultPixelsPerInch;
}

// The full-screen client area: the work area of the primary monitor.
GdkRectangle ScreenWorkArea() {
  GdkDisplay *display = gdk_display_get_default();
  GdkMonitor *monitor = gdk_display_get_primary_monitor(display);
  // A display may name no primary monitor; its first one is used then, and 800 by 600 at the
  // origin when it has none.
  if (!monitor && gdk_display_get_n_monitors(display) > 0)
    monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, 800, 600};
  if (monitor)
    gdk_monitor_get_workarea(monitor, &area);
  return area;
}

// Folds GTK's separate backward, left and up types into one action, and likewise forward, right
// and down, so the direction of the bar makes no difference. Types not listed end as saEndScroll.
TScrollAction ToScrollAction(GtkScrollType type) {
  switch (type) {
  case GTK_SCROLL_STEP_BACKWARD:
  case GTK_SCROLL_STEP_LEFT:
  case GTK_SCROLL_STEP_UP:
    return TScrollAction::saLineLeft;
  case GTK_SCROLL_STEP_FORWARD:
  case GTK_SCROLL_STEP_RIGHT:
  case GTK_SCROLL_STEP_DOWN:
    return TScrollAction::saLineRight;
  case GTK_SCROLL_PAGE_BACKWARD:
  case GTK_SCROLL_PAGE_LEFT:
  case GTK_SCROLL_PAGE_UP:
    return TScrollAction::saPageLeft;
  case GTK_SCROLL_PAGE_FORWARD:
  case GTK_SCROLL_PAGE_RIGHT:
  case GTK_SCROLL_PAGE_DOWN:
    return TScrollAction::saPageRight;
  case GTK_SCROLL_START:
    return TScrollAction::saLeft;
  case GTK_SCROLL_END:
    return TScrollAction::saRight;
  case GTK_SCROLL_JUMP:
    return TScrollAction::saThumbTrack;
  default:
    return TScrollAction::saEndScroll;
  }
}

struct TFontDescriptionFree {
  void operator()(PangoFontDescription *p) const { pango_font_description_free(p); }
};

// The list takes over the attributes put into it, and the label takes its own reference to the
// list, so only the list is released here. The attributes keep their default range, which covers
// the whole text.
void SetLabelFont(GtkWidget *label, const PangoFontDescription *font, bool underlined) {
  PangoAttrList *attrs = pango_attr_list_new();
  pango_attr_list_insert(attrs, pango_attr_font_desc_new(font));
  if (underlined)
    pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  gtk_label_set_attributes(GTK_LABEL(label), attrs);
  pango_attr_list_unref(attrs);
}

// One of our dialogs: a GTK window with the layout's controls at their pixel places, whose
// events go to the host's dialog procedure and whose answers it carries out.
class TGtkDialog : public IDialogView {
public:
  using TProcedure = std::function<TDialogReply(const TDialogMsg &)>;

  // The opener is kept by reference and must outlive the dialog. Build hands this to GTK as signal
  // data, which is why the object may be neither copied nor moved.
  TGtkDialog(const TDialogLayout &layout, TProcedure procedure, IAddressOpener &opener,
             GtkWindow *owner)
      : procedure_(std::move(procedure)), opener_(opener) {
    Build(layout, owner);
  }
  ~TGtkDialog() override {
    // window_ is null if the window was destroyed from outside. Otherwise the handlers go first,
    // so that destroying the window does not call OnDestroy on a dialog that is itself being torn
    // down.
    if (window_) {
      g_signal_handlers_disconnect_by_data(window_, this);
      gtk_widget_destroy(window_);
    }
    if (loop_)
      g_main_loop_unref(loop_);
    // Without a running main loop the requests could stay in the buffer and leave the window on
    // the screen, so they are sent now.
    gdk_display_flush(gdk_display_get_default());
  }
  TGtkDialog(const TGtkDialog &) = delete;
  TGtkDialog &operator=(const TGtkDialog &) = delete;

  GtkWindow *Window() const { return GTK_WINDOW(window_); }
  std::function<void()> OnSaveSettings;
  std::function<void()> OnShowAbout;
  std::function<void()> AfterMessage; // runs after the procedure, before its actions

  // Initialises, shows and runs the dialog's own loop until the procedure asks to quit.
  void Run() {
    const GdkRectangle area = ScreenWorkArea();
    TDialogInitMsg init{area.width, area.height, clientWidth_, clientHeight_};
    // The init message goes out before the window is shown, so the place and values that the
    // procedure sets are there when it appears.
    Dispatch(init);
    gtk_widget_show_all(window_);
    gtk_window_present(GTK_WINDOW(window_));
    if (firstFocus_)
      gtk_widget_grab_focus(firstFocus_);
    // The procedure may have asked to quit during the init message, when there was no loop to
    // stop. Entering the loop now would then leave the dialog open.
    if (quit_ || EndSignalReceived())
      return;
    loop_ = g_main_loop_new(nullptr, FALSE);
    // An end signal (the saver's owner ends it) closes the dialog, so that the program
    // goes on to its teardown.
    const guint endWatch = g_timeout_add(kEndWatchMs, &TGtkDialog::OnEndWatch, this);
    g_main_loop_run(loop_);
    g_source_remove(endWatch);
  }

  // IDialogView
  void Move(int32_t x, int32_t y) override {
    // The procedure counts from the corner of the work area, as the init message gave it only the
    // area's size. With an area that starts at (0, 32), a move to (100, 50) puts the window at
    // (100, 82).
    const GdkRectangle area = ScreenWorkArea();
    gtk_window_move(GTK_WINDOW(window_), area.x + x, area.y + y);
  }
  void SetScrollRange(uint16_t id, int32_t min, int32_t max) override {
    if (GtkWidget *bar = Item(id); bar && GTK_IS_RANGE(bar))
      gtk_range_set_range(GTK_RANGE(bar), min, max);
  }
  // Setting the value from code does not emit "change-value", so this does not come back as a
  // scroll message.
  void SetScrollPos(uint16_t id, int32_t position) override {
    if (GtkWidget *bar = Item(id); bar && GTK_IS_RANGE(bar))
      gtk_range_set_value(GTK_RANGE(bar), position);
  }
  void SetItemText(uint16_t id, const AnsiString &text) override {
    GtkWidget *w = Item(id);
    if (!w)
      return;
    // A button's text sits in its child label, so the label is what gets changed. Check boxes are
    // buttons too and take the same path.
    if (GTK_IS_BUTTON(w))
      w = gtk_bin_get_child(GTK_BIN(w));
    if (w && GTK_IS_LABEL(w))
      gtk_label_set_text_with_mnemonic(GTK_LABEL(w), ToolkitLabelText(text).c_str());
  }
  void SetCheck(uint16_t id, bool checked) override {
    if (GtkWidget *box = Item(id); box && GTK_IS_TOGGLE_BUTTON(box)) {
      // GTK emits "toggled" for changes made by code as well. The flag makes OnToggled ignore this
      // one, so that the procedure does not take its own change for a click.
      settingCheck_ = true;
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), checked);
      settingCheck_ = false;
    }
  }
  void SaveSettings() override {
    if (OnSaveSettings)
      OnSaveSettings();
  }
  // The flag covers a call before Run has made the loop; once there is a loop it is stopped as
  // well.
  void Quit() override {
    quit_ = true;
    if (loop_)
      g_main_loop_quit(loop_);
  }
  void ShowAbout() override {
    if (OnShowAbout)
      OnShowAbout();
  }
  // The vis:: prefix is needed: the bare name would find this method instead of the free function.
  void OpenAddress(const AnsiString &text) override { vis::OpenAddress(opener_, text); }

private:
  // Gives null for an id that is not in the layout, and for every id once OnDestroy has emptied
  // the map. The setters then do nothing.
  GtkWidget *Item(uint16_t id) const {
    const auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
  }

  // The one way from an event to the procedure. AfterMessage runs between the procedure and its
  // actions, so the actions already see the scene brought up to date. The result tells whether the
  // procedure handled the message, which OnDelete relies on.
  bool Dispatch(const TDialogMsg &msg) {
    const TDialogReply reply = procedure_(msg);
    if (AfterMessage)
      AfterMessage();
    ApplyDialogReply(reply, *this);
    return reply.Handled;
  }

  void Build(const TDialogLayout &layout, GtkWindow *owner) {
    InstallDialogCss();
    const int32_t ppi = ScreenPixelsPerInch();
    TPangoDialogFontMetrics metrics(ppi);
    const TDialogScale scale = MeasureDialogScale(metrics, layout.FontSize, layout.FontName);
    // A font that cannot be measured is shown, and measured, as the system's dialog font.
    TDialogBaseUnits units{6, 13};
    if (auto u = metrics.MeasureBaseUnits(layout.FontSize, layout.FontName))
      units = *u;
    else if (auto system = metrics.MeasureBaseUnits(8, "MS Sans Serif"))
      units = *system;
    const TDialogGeometry geometry = DialogPixelGeometry(layout, scale, units);
    clientWidth_ = geometry.ClientWidth;
    clientHeight_ = geometry.ClientHeight;
    // Needed only while the controls are built: each label's attributes copy the description, so
    // it may be freed when Build returns.
    std::unique_ptr<PangoFontDescription, TFontDescriptionFree> font(
        DialogFontDescription(layout.FontName, layout.FontSize, ppi));

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow *w = GTK_WINDOW(window_);
    gtk_window_set_title(w, AnsiToUtf8(layout.Caption).c_str());
    // A window that cannot be resized takes the size its content requests, which is the client
    // size set on the layout below.
    gtk_window_set_resizable(w, FALSE);
    gtk_window_set_type_hint(w, GDK_WINDOW_TYPE_HINT_DIALOG);
    // Only the About box opened from the settings dialog has an owner. It closes with that dialog
    // if the owner is destroyed.
    if (owner) {
      gtk_window_set_transient_for(w, owner);
      gtk_window_set_modal(w, TRUE); // the owner takes no input meanwhile
      gtk_window_set_destroy_with_parent(w, TRUE);
    }
    gtk_style_context_add_class(gtk_widget_get_style_context(window_), kDialogStyleClass);
    g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(OnDestroy), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKeyPress), this);

    // A layout, unlike a fixed container, keeps its own size whatever its children ask for,
    // and clips them to it as the dialog's client area does.
    GtkWidget *area = gtk_layout_new(nullptr, nullptr);
    gtk_layout_set_size(GTK_LAYOUT(area), clientWidth_, clientHeight_);
    gtk_widget_set_size_request(area, clientWidth_, clientHeight_);
    gtk_container_add(GTK_CONTAINER(window_), area);

    // Item i of the geometry is the place of item i of the layout, so both lists must have the
    // same length and order.
    for (size_t i = 0; i < layout.Items.size(); ++i) {
      const TLayoutItem &item = layout.Items[i];
      const TPixelRect &r = geometry.Items[i];
      GtkWidget *control = MakeControl(item, r, font.get());
      // The handlers are static and shared, so each control carries its id with it; IdOf reads it
      // back.
      g_object_set_data(G_OBJECT(control), kItemIdKey, GUINT_TO_POINTER(item.Id));
      gtk_widget_set_size_request(control, r.Width, r.Height);
      gtk_layout_put(GTK_LAYOUT(area),
                     item.Class == TDialogClass::dcStatic ? InPlace(control, r) : control, r.X,
                     r.Y);
      // The control itself goes into the map, not the clip around a label, so that SetItemText
      // finds the label.
      items_[item.Id] = control;
      // The first control in layout order that can take the focus gets it when Run shows the
      // window.
      if (!firstFocus_ && gtk_widget_get_can_focus(control))
        firstFocus_ = control;
    }
  }

  // A wrapped label asks for the height of all its lines and would cover the controls
  // below it: a scrolled window without scroll bars clips it to its place, as a dialog
  // clips its texts.
  static GtkWidget *InPlace(GtkWidget *label, const TPixelRect &r) {
    GtkWidget *clip = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(clip), GTK_POLICY_EXTERNAL,
                                   GTK_POLICY_EXTERNAL);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(clip), GTK_SHADOW_NONE);
    gtk_widget_set_size_request(clip, r.Width, r.Height);
    gtk_container_add(GTK_CONTAINER(clip), label);
    return clip;
  }

  GtkWidget *MakeControl(const TLayoutItem &item, const TPixelRect &r,
                         const PangoFontDescription *font) {
    const std::string text = ToolkitLabelText(
        item.Class == TDialogClass::dcStatic ? TextWithinRect(item.Text, r) : item.Text);
    switch (item.Class) {
    case TDialogClass::dcScrollBar: {
      // The range of 0 to 100 holds until SetScrollRange changes it. The page size is 0 because
      // GTK stops the value at the upper end less the page size, and the full maximum must be
      // reachable.
      GtkAdjustment *adj = gtk_adjustment_new(0, 0, 100, 1, kSpeedPageStep, 0);
      GtkWidget *bar = gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, adj);
      // OnKeyPress steers the bar by keys only while it has the focus, so it must be able to take
      // it.
      gtk_widget_set_can_focus(bar, TRUE);
      g_signal_connect(bar, "change-value", G_CALLBACK(OnChangeValue), this);
      return bar;
    }
    case TDialogClass::dcButton: {
      // The low four bits of the style choose the kind of button: 3 makes a check box, 1 the
      // default push button, and any other value a plain push button.
      const bool checkBox = (item.Style & 0xF) == 0x3; // the auto check box style
      GtkWidget *button = checkBox ? gtk_check_button_new_with_mnemonic(text.c_str())
                                   : gtk_button_new_with_mnemonic(text.c_str());
      if (GtkWidget *label = gtk_bin_get_child(GTK_BIN(button)); label && GTK_IS_LABEL(label))
        SetLabelFont(label, font, false);
      if (checkBox) {
        g_signal_connect(button, "toggled", G_CALLBACK(OnToggled), this);
      } else {
        g_signal_connect(button, "clicked", G_CALLBACK(OnClicked), this);
        if ((item.Style & 0xF) == 0x1) { // the default push button
          // GTK accepts only a widget that can be the default, so this comes before
          // gtk_window_set_default.
          gtk_widget_set_can_default(button, TRUE);
          gtk_window_set_default(GTK_WINDOW(window_), button);
        }
      }
      return button;
    }
    case TDialogClass::dcStatic:
    // Any class that is neither a scroll bar nor a button ends up as a label.
    default: {
      GtkWidget *label = gtk_label_new(nullptr);
      gtk_label_set_text_with_mnemonic(GTK_LABEL(label), text.c_str());
      gtk_label_set_xalign(GTK_LABEL(label), 0);
      gtk_label_set_yalign(GTK_LABEL(label), 0);
      gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
      // Breaks between words where it can, and inside a word that is wider than the whole label.
      gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
      SetLabelFont(label, font, item.Underlined);
      return label;
    }
    }
  }

  static uint16_t IdOf(GtkWidget *w) {
    return static_cast<uint16_t>(GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(w), kItemIdKey)));
  }

  static void OnClicked(GtkWidget *button, gpointer self) {
    static_cast<TGtkDialog *>(self)->Dispatch(TDialogCommandMsg{IdOf(button)});
  }

  static void OnToggled(GtkWidget *box, gpointer self) {
    auto *d = static_cast<TGtkDialog *>(self);
    // Skips the changes that SetCheck makes; only the user's own clicks become commands.
    if (!d->settingCheck_)
      d->Dispatch(TDialogCommandMsg{IdOf(box)});
  }

  // Any action on the speed bar, with where the pointer is on it.
  void DispatchScroll(GtkWidget *bar, TScrollAction action, double value) {
    TDialogScrollMsg m;
    m.Action = action;
    m.ThumbPosition = RoundHalfEven(value);
    m.BarWidth = gtk_widget_get_allocated_width(bar);
    m.BarHeight = gtk_widget_get_allocated_height(bar);
    // Stays at -1, -1 when there is no pointer device or the window is not realized, which tells
    // the procedure that the place is unknown.
    m.PointerX = m.PointerY = -1;
    GdkDisplay *display = gtk_widget_get_display(bar);
    GdkWindow *top = gtk_widget_get_window(window_);
    if (GdkDevice *pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
        pointer && top) {
      int x = 0, y = 0;
      gdk_window_get_device_position(top, pointer, &x, &y, nullptr);
      int bx = 0, by = 0;
      // Turns window coordinates into the bar's own: with the bar at (20, 40), a pointer at (70,
      // 45) becomes (50, 5). During a key action the pointer can be anywhere, so the result may
      // lie outside the bar.
      if (gtk_widget_translate_coordinates(window_, bar, x, y, &bx, &by)) {
        m.PointerX = bx;
        m.PointerY = by;
      }
    }
    Dispatch(m);
  }

  // value is only the position GTK proposes. The bar does not move by itself; it moves when the
  // procedure answers with a new position through SetScrollPos.
  static gboolean OnChangeValue(GtkRange *range, GtkScrollType type, gdouble value, gpointer self) {
    static_cast<TGtkDialog *>(self)->DispatchScroll(GTK_WIDGET(range), ToScrollAction(type), value);
    return TRUE; // the bar shows the position the procedure set
  }

  // The keys of a focused scroll bar, which GTK leaves to sliders.
  static std::optional<TScrollAction> BarKeyAction(guint keyval) {
    switch (keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      return TScrollAction::saLineLeft;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      return TScrollAction::saLineRight;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
      return TScrollAction::saPageLeft;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
      return TScrollAction::saPageRight;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
      return TScrollAction::saLeft;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
      return TScrollAction::saRight;
    default:
      return std::nullopt;
    }
  }

  static gboolean OnDelete(GtkWidget *, GdkEvent *, gpointer self) {
    auto *d = static_cast<TGtkDialog *>(self);
    // The procedure sees the close request first. Only if it leaves that unhandled does the
    // request become a Cancel command.
    if (!d->Dispatch(TDialogSysCommandMsg{TSysCommand::scClose}))
      d->Dispatch(TDialogCommandMsg{kIdCancel}); // the default answer to a close request
    return TRUE; // the window stays until the procedure ends the loop
  }

  // Destroyed from outside (its X window gone): the dialog ends as Cancel would end it.
  static void OnDestroy(GtkWidget *, gpointer self) {
    auto *d = static_cast<TGtkDialog *>(self);
    // GTK is already taking the widgets down, so the pointers are dropped here. The null window_
    // also keeps the destructor from destroying the window a second time.
    d->window_ = nullptr;
    d->items_.clear();
    d->Quit();
  }

  // Polled from the loop, so the dialog closes about 50 ms after the signal at the latest while
  // the loop is idle. The source stays alive even after Quit, because Run removes it by its id.
  static gboolean OnEndWatch(gpointer self) {
    if (EndSignalReceived())
      static_cast<TGtkDialog *>(self)->Quit();
    return G_SOURCE_CONTINUE;
  }

  static gboolean OnKeyPress(GtkWidget *window, GdkEventKey *event, gpointer self) {
    auto *d = static_cast<TGtkDialog *>(self);
    // Ctrl and Alt combinations are left to GTK, which needs Alt with a letter for the underlined
    // keys of the labels.
    if ((event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0)
      return FALSE;
    GtkWidget *focus = gtk_window_get_focus(GTK_WINDOW(window));
    if (focus && GTK_IS_SCROLLBAR(focus)) {
      if (const auto action = BarKeyAction(event->keyval)) {
        // A key brings no proposed position, so the bar's present value goes along and the
        // procedure works out the step from the action.
        d->DispatchScroll(focus, *action, gtk_range_get_value(GTK_RANGE(focus)));
        return TRUE;
      }
    }
    switch (event->keyval) {
    case GDK_KEY_Escape:
      // Unlike a close request, Escape goes straight to Cancel without a system command before it.
      d->Dispatch(TDialogCommandMsg{kIdCancel});
      return TRUE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter: {
      // A focused push button takes Enter itself; elsewhere it means the default button.
      if (focus && GTK_IS_BUTTON(focus) && !GTK_IS_TOGGLE_BUTTON(focus))
        return FALSE;
      // This also covers Enter on a check box, which is a toggle button: it means OK there and
      // does not change the check.
      d->Dispatch(TDialogCommandMsg{kIdOk});
      return TRUE;
    }
    default:
      return FALSE;
    }
  }

  TProcedure procedure_;
  IAddressOpener &opener_;
  GtkWidget *window_ = nullptr;
  GtkWidget *firstFocus_ = nullptr;
  GMainLoop *loop_ = nullptr;
  // Does not own the controls; they belong to the window and go with it.
  std::map<uint16_t, GtkWidget *> items_;
  int32_t clientWidth_ = 0, clientHeight_ = 0;
  bool quit_ = false;
  bool settingCheck_ = false;
};

// The procedure is declared before the dialog because the dialog's callback refers to it, so it
// must be destroyed after it. Run starts a loop of its own, nested in that of the settings dialog
// when this is opened from there.
void RunAboutDialog(const TKinetorama &scene, IAddressOpener &opener, GtkWindow *owner) {
  const TAboutDialog procedure(scene.AboutAddress);
  TGtkDialog dialog(
      AboutDialogLayout(scene), [&procedure](const TDialogMsg &m) { return procedure.Handle(m); },
      opener, owner);
  dialog.Run();
}

} // namespace

// GTK is initialised on the first call, and its result holds for the rest of the process, so a
// display that turns up later makes no difference.
bool GtkDialogsAvailable() {
  static const bool available = gtk_init_check(nullptr, nullptr) != FALSE;
  return available;
}

// Returns when the dialog has closed. The callbacks hold references to the arguments and locals of
// this function, which works because they are called only while Run is on the stack.
void ShowGtkConfigDialog(TKinetorama &scene, TConfigSettings &settings, int runMode,
                         const std::function<bool()> &saveSettings, IAddressOpener &opener) {
  if (!GtkDialogsAvailable())
    return;
  TConfigDialog procedure(settings, scene.SupportAddress, runMode);
  TGtkDialog dialog(
      ConfigDialogLayout(scene), [&procedure](const TDialogMsg &m) { return procedure.Handle(m); },
      opener, nullptr);
  // Copies the edited settings into the scene after every message, so a change shows at once and
  // not only after OK. Any PlaySound value but 0 turns the sound on.
  dialog.AfterMessage = [&scene, &settings] {
    scene.TimerInterval = settings.TimerInterval;
    scene.PlaySound = settings.PlaySound != 0;
  };
  dialog.OnSaveSettings = [&saveSettings] {
    if (saveSettings)
      saveSettings();
  };
  dialog.OnShowAbout = [&scene, &opener, &dialog] {
    RunAboutDialog(scene, opener, dialog.Window());
  };
  dialog.Run();
}

void ShowGtkAboutDialog(const TKinetorama &scene, IAddressOpener &opener) {
  if (!GtkDialogsAvailable())
    return;
  RunAboutDialog(scene, opener, nullptr);
}

// An empty result means that GTK has no display and no box was shown, so the caller can tell it
// from a real answer.
std::optional<TMessageBoxAnswer> ShowGtkMessageBox(const TMessageBox &box, unsigned long owner) {
  if (!GtkDialogsAvailable())
    return std::nullopt;
  const TMessageBoxForm form = MessageBoxFormOf(box);
  // The text goes in through "%s", so a percent sign in it is shown and not read as a format.
  GtkWidget *dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL,
                                             form.ErrorIcon ? GTK_MESSAGE_ERROR : GTK_MESSAGE_INFO,
                                             GTK_BUTTONS_NONE, "%s", form.Text.c_str());
  GtkWindow *window = GTK_WINDOW(dialog);
  gtk_window_set_title(window, form.Title.c_str());
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  // The saver's full-screen window stays on top; the box must not hide behind it.
  gtk_window_set_keep_above(window, TRUE);
  if (form.ErrorIcon) {
    // GTK 3 message dialogs show no icon of their own; the box's row takes one first.
    GtkWidget *row =
        gtk_widget_get_parent(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog)));
    // The message area's parent is the row that holds the icon and the text. If it is no box, the
    // dialog goes without the icon.
    if (GTK_IS_BOX(row)) {
      GtkWidget *icon = gtk_image_new_from_icon_name("dialog-error", GTK_ICON_SIZE_DIALOG);
      gtk_widget_set_valign(icon, GTK_ALIGN_START);
      gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
      gtk_box_reorder_child(GTK_BOX(row), icon, 0);
      gtk_widget_show(icon);
    }
  }
  std::vector<GtkWidget *> buttons;
  // Each button's index is its response id. The underscore makes the first letter the Alt key:
  // "OK" becomes "_OK" and answers to Alt+O.
  for (size_t i = 0; i < form.Buttons.size(); ++i)
    buttons.push_back(gtk_dialog_add_button(
        GTK_DIALOG(dialog), ("_" + form.Buttons[i].Label).c_str(), static_cast<gint>(i)));
  // DefaultButton indexes the button list just filled, so the form must have at least one button
  // and the index must lie within it.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), form.DefaultButton);
  // Return presses the focused button: the default one has the focus from the start.
  gtk_widget_grab_focus(buttons[static_cast<size_t>(form.DefaultButton)]);
  GdkDisplay *display = gdk_display_get_default();
  if (owner != 0 && GDK_IS_X11_DISPLAY(display)) {
    // The owner is a bare X window id and not a GTK window, so the tie is made between GDK
    // windows, and the dialog has one only once it is realized.
    gtk_widget_realize(dialog);
    // Gives null when that X window no longer exists; the box is then shown without an owner.
    if (GdkWindow *parent = gdk_x11_window_foreign_new_for_display(display, owner)) {
      gdk_window_set_transient_for(gtk_widget_get_window(dialog), parent);
      g_object_unref(parent);
    }
  }
  // Blocks until a button is pressed or the box is closed. Closing it gives one of GTK's negative
  // responses, not a button index, and AnswerOfButton gets that value too.
  const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  while (gtk_events_pending())
    gtk_main_iteration(); // the box leaves the screen before the program goes on
  return AnswerOfButton(form, response);
}

} // namespace vis
