// The main window as it opens: place, size, frame, caption, icon, and every
// control's class, id, place, size, style, initial text, order of creation
// and tab position, against the numbers of expected_layout.h.
#include <cstdio>

#include "expected_layout.h"
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

using tessavoid::ControlKind;

// What CheckControl demands of a control's window for its kind. Each bit in style_set and
// ex_style_set must be present and no bit in style_clear may be. A bit in neither style mask is
// not checked, so a style that matters has to be listed in one of them.
struct KindExpectation {
  const wchar_t* class_name;
  DWORD style_set;
  DWORD style_clear;
  DWORD ex_style_set;
};

// Both label kinds share one expectation. A new ControlKind needs its own case here: the empty
// value after the switch has a null class_name, which CheckControl would hand to _wcsicmp.
KindExpectation ExpectationFor(ControlKind kind) {
  const DWORD edit_common = WS_TABSTOP | WS_VISIBLE;
  switch (kind) {
    case ControlKind::kMultiLineEdit:
      return {L"Edit", edit_common | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL | ES_READONLY | ES_NOHIDESEL |
                  ES_PASSWORD | ES_NUMBER | ES_UPPERCASE | ES_LOWERCASE,
              WS_EX_CLIENTEDGE};
    case ControlKind::kSingleLineEdit:
      // ES_AUTOHSCROLL is required here but forbidden in the multiline case, where its absence
      // makes long lines wrap.
      return {L"Edit", edit_common | ES_AUTOHSCROLL,
              ES_MULTILINE | WS_VSCROLL | WS_HSCROLL | ES_READONLY | ES_NOHIDESEL |
                  ES_PASSWORD | ES_NUMBER,
              WS_EX_CLIENTEDGE};
    case ControlKind::kLabel:
    case ControlKind::kColumnLabel:
      return {L"Static", WS_VISIBLE, WS_TABSTOP | WS_BORDER, 0};
    case ControlKind::kPushButton:
      // The button type is a number in the low style bits: 0 is a plain push button and
      // BS_DEFPUSHBUTTON is 1, so a default button fails through style_clear.
      return {L"Button", WS_VISIBLE | WS_TABSTOP | BS_MULTILINE, BS_DEFPUSHBUTTON, 0};
  }
  return {};
}

void CheckControl(HWND main, const Expected& entry) {
  const std::string name = entry.name;
  HWND control = GetDlgItem(main, entry.id);
  CHECK_TRUE(control != nullptr, name + " exists with its id");
  // The failure is already recorded; going on would query a null window for everything below.
  if (!control) return;
  CHECK_EQ(GetWindowLongPtrW(control, GWLP_ID), entry.id, name + " GWLP_ID");

  const KindExpectation want = ExpectationFor(entry.kind);
  wchar_t class_name[64];
  GetClassNameW(control, class_name, 64);
  // Window class names ignore case, so "EDIT" passes for "Edit".
  CHECK_EQ(_wcsicmp(class_name, want.class_name), 0, name + " class");

  RECT rect;
  GetWindowRect(control, &rect);
  // Treats the RECT as two points and moves both from screen to client coordinates of the main
  // window, which is what the expected left and top are compared with. Width and height are
  // unchanged by the move.
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&rect), 2);
  char where[128];
  std::snprintf(where, sizeof where, " at %ld,%ld size %ldx%ld", rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top);
  const std::string placed = name + " place and size" + where;
  CHECK_EQ(rect.left, entry.left, placed);
  CHECK_EQ(rect.top, entry.top, placed);
  CHECK_EQ(rect.right - rect.left, entry.width, placed);
  CHECK_EQ(rect.bottom - rect.top, entry.height, placed);

  const DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
  const DWORD ex_style = static_cast<DWORD>(GetWindowLongW(control, GWL_EXSTYLE));
  // Comparing with the whole mask requires every bit; a plain nonzero test would pass with just
  // one of them.
  CHECK_EQ(style & want.style_set, want.style_set, name + " has its styles");
  CHECK_EQ(style & want.style_clear, 0, name + " lacks the styles it must not have");
  CHECK_EQ(ex_style & want.ex_style_set, want.ex_style_set, name + " border");
  CHECK_TRUE(IsWindowEnabled(control), name + " enabled");
  CHECK_EQ(Text(control), entry.text, name + " initial text");

  if (entry.kind == ControlKind::kMultiLineEdit || entry.kind == ControlKind::kSingleLineEdit) {
    // Starting at 1 makes an unanswered EM_GETSEL fail the zero checks below instead of passing
    // them.
    DWORD start = 1, end = 1;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const bool is_list = entry.id == ids::kNameList;
    // The list box is focused at start; the others keep the caret at the start.
    if (!is_list) {
      CHECK_EQ(start, 0, name + " caret at the start");
      CHECK_EQ(end, 0, name + " nothing selected");
    }
    const LRESULT limit = SendMessageW(control, EM_GETLIMITTEXT, 0, 0);
    // The cast makes the comparison unsigned: a multiline box without a limit can report
    // 0xFFFFFFFF, which must count as the largest value and not as -1.
    CHECK_GE(static_cast<DWORD>(limit), 0x7FFFFFFE, name + " has no length limit");
  }
}

}  // namespace

// Checks the untouched window first, then the actions that change it: Tab presses, the title bar
// double click, and minimize and restore. Keep new checks of the initial state above
// app.Activate().
void LayoutScenario(const Context& context) {
  App app(context.exe);
  HWND main = app.WaitWindow();
  CHECK_TRUE(main != nullptr, "the main window appears");
  if (!main) return;

  RECT rect;
  GetWindowRect(main, &rect);
  // Integer division drops the odd pixel: on a 1024x768 screen left is 647 / 2 = 323 and top is
  // 460 / 2 = 230.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - 377) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - 308) / 2;
  CHECK_EQ(rect.right - rect.left, 377, "outer size 377x308");
  CHECK_EQ(rect.bottom - rect.top, 308, "outer size 377x308");
  CHECK_EQ(rect.left, left, "centred on the screen");
  CHECK_EQ(rect.top, top, "centred on the screen");
  CHECK_EQ(WideText(main), L"TessavoID生成V1.0", "caption is the program title");

  const DWORD style = static_cast<DWORD>(GetWindowLongW(main, GWL_STYLE));
  // WS_CAPTION is itself two bits, so the check below compares against the full mask.
  const DWORD caption = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  CHECK_EQ(style & caption, caption, "title bar, system menu and minimize button");
  CHECK_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0, "no sizing frame, no maximize");
  CHECK_TRUE(!IsIconic(main) && !IsZoomed(main), "normal state at start");
  CHECK_TRUE(GetWindow(main, GW_OWNER) == nullptr, "no owner, so it has a taskbar button");
  CHECK_EQ(GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_TOPMOST, 0, "not always on top");
  CHECK_TRUE(GetMenu(main) == nullptr, "no menu bar");

  // The executable carries the icon: one image of 110x120, 32 bits per pixel.
  HMODULE image = LoadLibraryExW(context.exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  // Loaded as a data file, the executable gives up its resources without its code running. If the
  // load fails, icon stays null and icon_ok reports it.
  HICON icon = image ? static_cast<HICON>(LoadImageW(image, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                     110, 120, 0))
                     : nullptr;
  ICONINFO info = {};
  BITMAP color = {};
  // The order matters: GetIconInfo fills info before hbmColor is read, and an icon without a color
  // bitmap stops before GetObjectW.
  const bool icon_ok = icon && GetIconInfo(icon, &info) && info.hbmColor &&
                       GetObjectW(info.hbmColor, sizeof color, &color);
  CHECK_TRUE(icon_ok, "the application icon is there");
  if (icon_ok) {
    CHECK_EQ(color.bmWidth, 110, "the application icon is 110x120 with 32 bits per pixel");
    CHECK_EQ(color.bmHeight, 120, "the application icon is 110x120 with 32 bits per pixel");
    CHECK_EQ(color.bmBitsPixel, 32, "the application icon is 110x120 with 32 bits per pixel");
  }
  if (image) FreeLibrary(image);

  // The children stand in their order of creation.
  size_t count = 0;
  for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // Guards the table against an index past its end, while count goes on, so a surplus child
    // still fails the total below.
    if (count < kExpectedCount) {
      CHECK_EQ(GetDlgCtrlID(child), kExpected[count].id,
               std::string(kExpected[count].name) + " is created in its turn");
    }
    ++count;
  }
  CHECK_EQ(count, kExpectedCount, "exactly eleven controls");
  for (size_t i = 0; i < kExpectedCount; ++i) CHECKED(CheckControl(main, kExpected[i]));

  CHECK_EQ(app.Focus(), app.Control(ids::kNameList), "the focus starts in the list box");
  // Tab walks the tab list in the order of the tab positions, back to the start.
  app.Activate();
  // Focus starts at position 1, so the first Tab should reach 2. With 8 tab stops the loop runs
  // from 2 to 9, and 9 wraps to 1.
  for (int position = 2; position <= kTabStops + 1; ++position) {
    const int want = position > kTabStops ? 1 : position;
    for (size_t i = 0; i < kExpectedCount; ++i) {
      const Expected& entry = kExpected[i];
      // Tab is pressed once per matching entry, so each wanted position must occur exactly once in
      // the table or the walk gets out of step.
      if (entry.tab_position != want) continue;
      PressKey(VK_TAB);
      // The program handles the key in its own time, so the focus is polled for up to 3 seconds
      // before it is compared.
      WaitFor([&] { return app.Focus() == app.Control(entry.id); }, 3000);
      CHECK_EQ(app.Focus(), app.Control(entry.id),
               std::string("Tab reaches ") + entry.name + " at tab position " + std::to_string(want));
    }
  }

  // A double click on the title bar does not maximize the window.
  SendMessageW(main, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(rect.left + 100, rect.top + 10));
  Settle(main);
  // Until here rect held the opening position, which placed the double click; it is read again for
  // the size afterwards.
  GetWindowRect(main, &rect);
  CHECK_TRUE(!IsZoomed(main), "maximizing is not offered");
  CHECK_EQ(rect.right - rect.left, 377, "maximizing leaves the width");
  // Minimize and restore keep the boxes' contents.
  SetText(app.Control(ids::kCharsBox), "7");
  SendMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  CHECK_TRUE(WaitFor([&] { return IsIconic(main) != FALSE; }), "minimizes");
  SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
  CHECK_TRUE(WaitFor([&] { return !IsIconic(main); }), "restores");
  CHECK_EQ(WideText(app.Control(ids::kCharsBox)), L"7", "restoring keeps the boxes");

  // Posted, not sent, so the test does not wait inside the call while the window closes.
  PostMessageW(main, WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "closing exits with code 0");
}

}  // namespace e2e
