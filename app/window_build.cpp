// Building the main window from the table of controls: its class, icon and
// creation, its controls' creation, places and font at a dpi.
#include "app/window_build.h"

#include <commctrl.h>

#include "app/control_table.h"
#include "platform/chinese_font.h"
#include "platform/dpi.h"
#include "platform/gbk.h"
#include "platform/scoped_win.h"
#include "platform/window_geometry.h"
#include "resources/resource_ids.h"

namespace tessavoid {

namespace {

bool RegisterMainWindowClass(HINSTANCE instance, WNDPROC procedure, HICON icon) {
  WNDCLASSEXW cls = {};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = procedure;
  cls.hInstance = instance;
  cls.hIcon = icon;
  cls.hIconSm = icon;
  cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  cls.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
  cls.lpszClassName = kMainWindowClass;
  return RegisterClassExW(&cls) != 0;
}

struct ControlClass {
  const wchar_t* class_name;
  DWORD style;
  DWORD ex_style;
};

ControlClass ClassOf(ControlKind kind) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case ControlKind::kMultiLineEdit:
      return {L"EDIT",
              kChild | WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE};
    case ControlKind::kSingleLineEdit:
      return {L"EDIT", kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::kLabel:
    case ControlKind::kColumnLabel:
      return {L"STATIC", kChild | SS_OWNERDRAW, 0};
    case ControlKind::kPushButton:
      return {L"BUTTON",
              kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE, 0};
  }
  return {L"STATIC", kChild, 0};
}

}  // namespace

RECT MainWindowRect(UINT dpi) {
  const int width = win::Scale(kMainWindowSpec.width, dpi);
  const int height = win::Scale(kMainWindowSpec.height, dpi);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

RECT ControlRect(const ControlSpec& entry, UINT dpi) {
  const int left = win::Scale(entry.left, dpi);
  const int top = win::Scale(entry.top, dpi);
  return {left, top, left + win::Scale(entry.width, dpi), top + win::Scale(entry.height, dpi)};
}

HICON LoadAppIcon(HINSTANCE instance) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON,
                                       kAppIconWidth, kAppIconHeight, LR_DEFAULTCOLOR));
}

HWND BuildMainWindow(HINSTANCE instance, WNDPROC procedure, HICON icon) {
  // Its buttons and boxes are of the common controls' classes, in the
  // version the manifest asks for, registered before the window makes them.
  const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
  if (!RegisterMainWindowClass(instance, procedure, icon)) return nullptr;
  const RECT rect = MainWindowRect(win::ScreenDpi());
  return CreateWindowExW(0, kMainWindowClass, win::ToWide(kMainWindowSpec.caption).c_str(),
                         kMainWindowStyle, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
}

bool CreateControls(HWND window, HINSTANCE instance, UINT dpi, HFONT font) {
  for (const ControlSpec& entry : kControls) {
    const ControlClass cls = ClassOf(entry.kind);
    const RECT rect = ControlRect(entry, dpi);
    HWND control = CreateWindowExW(
        cls.ex_style, cls.class_name, win::ToWide(entry.text).c_str(), cls.style, rect.left,
        rect.top, rect.right - rect.left, rect.bottom - rect.top, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), instance, nullptr);
    if (!control) return false;
    if (IsEditKind(entry.kind)) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
  }
  SetControlFont(window, font);
  return true;
}

void PlaceControls(HWND window, UINT dpi) {
  for (const ControlSpec& entry : kControls) {
    win::MoveWindowTo(GetDlgItem(window, entry.id), ControlRect(entry, dpi));
  }
}

win::ScopedFont MakeControlFont(UINT dpi) {
  LOGFONTW font = {};
  GetObjectW(win::GuiFont(), sizeof font, &font);
  // The stock font is made for the screen's dpi.
  const UINT screen_dpi = win::ScreenDpi();
  const LONG height = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(screen_dpi));
  if (height == font.lfHeight) return win::ScopedFont();
  font.lfHeight = height;
  font.lfWidth = MulDiv(font.lfWidth, static_cast<int>(dpi), static_cast<int>(screen_dpi));
  // A face that draws the texts at one size may not at another (a bitmap face).
  const LOGFONTW chosen = win::WithChineseGlyphs(font);
  return win::ScopedFont(CreateFontIndirectW(&chosen));
}

void SetControlFont(HWND window, HFONT font) {
  const auto handle = reinterpret_cast<WPARAM>(font ? font : win::GuiFont());
  for (const ControlSpec& entry : kControls) {
    SendMessageW(GetDlgItem(window, entry.id), WM_SETFONT, handle, FALSE);
  }
}

void ShowMainWindow(HWND window) {
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
}

}  // namespace tessavoid
