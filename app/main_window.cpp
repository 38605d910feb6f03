#include "app/main_window.h"

#include "app/control_ids.h"
#include "app/event_bindings.h"
#include "app/keyboard.h"
#include "app/program.h"
#include "app/window_layout.h"
#include "platform/controls.h"
#include "platform/gbk.h"
#include "resources/resource_ids.h"

namespace tessavoid {

namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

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

bool IsEditKind(ControlKind kind) {
  return kind == ControlKind::kMultiLineEdit || kind == ControlKind::kSingleLineEdit;
}

// The control that had the focus when the window was last deactivated.
HWND g_saved_focus = nullptr;

bool CreateControls(HWND window, HINSTANCE instance) {
  const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
  for (const ControlSpec& spec : kControls) {
    const ControlClass cls = ClassOf(spec.kind);
    HWND control = CreateWindowExW(
        cls.ex_style, cls.class_name, win::ToWide(spec.text).c_str(), cls.style, spec.left,
        spec.top, spec.width, spec.height, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), instance, nullptr);
    if (!control) return false;
    SendMessageW(control, WM_SETFONT, font, FALSE);
    if (IsEditKind(spec.kind)) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
  }
  return true;
}

HICON LoadAppIcon(HINSTANCE instance) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON,
                                       kAppIconWidth, kAppIconHeight, LR_DEFAULTCOLOR));
}

LRESULT OnCreate(HWND window, const CREATESTRUCTW& create) {
  win::SetMainWindow(window);
  // One image serves as both the large and the small icon.
  const HICON icon = LoadAppIcon(create.hInstance);
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  if (!CreateControls(window, create.hInstance)) return -1;
  StartUp();
  return 0;
}

void OnCommand(WPARAM wparam, LPARAM lparam) {
  const HWND control = reinterpret_cast<HWND>(lparam);
  if (control && HIWORD(wparam) == BN_CLICKED) RunClickHandler(GetDlgCtrlID(control));
}

// Labels: black text drawn transparently on the 3-D face colour.
void OnDrawItem(const DRAWITEMSTRUCT& item) {
  const ControlSpec* spec = FindControlSpec(static_cast<int>(item.CtlID));
  if (item.CtlType != ODT_STATIC || !spec) return;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_3DFACE));
  wchar_t text[64];
  GetWindowTextW(item.hwndItem, text, static_cast<int>(std::size(text)));
  const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ old_font = SelectObject(item.hDC, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, RGB(0, 0, 0));
  RECT rect = item.rcItem;
  const UINT format = spec->kind == ControlKind::kColumnLabel
                          ? DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX
                          : DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  DrawTextW(item.hDC, text, -1, &rect, format);
  SelectObject(item.hDC, old_font);
}

// Edit boxes: black text on white.
LRESULT OnCtlColorEdit(HDC dc) {
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

void RestoreFocus(HWND window) {
  HWND target = g_saved_focus;
  if (!target || !IsWindow(target) || GetParent(target) != window) {
    target = FirstTabControl(window);
  }
  if (target) SetFocus(target);
}

void OnActivate(HWND window, WPARAM wparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) g_saved_focus = focus;
  } else if (!HIWORD(wparam)) {  // not while minimized
    RestoreFocus(window);
  }
}

void OnDestroy() {
  if (LoopEntered()) PostQuitMessage(0);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lparam));
    case WM_COMMAND:
      OnCommand(wparam, lparam);
      return 0;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CTLCOLOREDIT:
      return OnCtlColorEdit(reinterpret_cast<HDC>(wparam));
    case WM_ACTIVATE:
      OnActivate(window, wparam);
      return 0;
    case WM_SETFOCUS:
      RestoreFocus(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

bool RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXW cls = {};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = MainWindowProc;
  cls.hInstance = instance;
  cls.hIcon = LoadAppIcon(instance);
  cls.hIconSm = cls.hIcon;
  cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  cls.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
  cls.lpszClassName = kMainWindowClass;
  return RegisterClassExW(&cls) != 0;
}

}  // namespace

HWND OpenMainWindow(HINSTANCE instance) {
  if (!RegisterMainWindowClass(instance)) return nullptr;
  const int width = kMainWindowSpec.width;
  const int height = kMainWindowSpec.height;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  HWND window = CreateWindowExW(0, kMainWindowClass, win::ToWide(kMainWindowSpec.caption).c_str(),
                                kWindowStyle, left, top, width, height, nullptr, nullptr,
                                instance, nullptr);
  if (!window) return nullptr;
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
  return window;
}

}  // namespace tessavoid
