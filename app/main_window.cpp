#include "app/main_window.h"

#include "app/control_factory.h"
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

// The control that had the focus when the window was last deactivated or
// disabled.
HWND g_saved_focus = nullptr;

HICON LoadAppIcon(HINSTANCE instance) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON,
                                       kAppIconWidth, kAppIconHeight, LR_DEFAULTCOLOR));
}

LRESULT OnCreate(HWND window, const CREATESTRUCTW& create) {
  win::SetMainWindow(window);
  if (!CreateControls(window, create.hInstance)) return -1;
  StartUp();
  return 0;
}

void OnCommand(WPARAM wparam, LPARAM lparam) {
  const HWND control = reinterpret_cast<HWND>(lparam);
  if (control && HIWORD(wparam) == BN_CLICKED) RunClickHandler(GetDlgCtrlID(control));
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

void SaveFocus(HWND window) {
  HWND focus = GetFocus();
  if (focus && IsChild(window, focus)) g_saved_focus = focus;
}

void OnActivate(HWND window, WPARAM wparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    SaveFocus(window);
  } else if (!HIWORD(wparam)) {  // not while minimized
    RestoreFocus(window);
  }
}

// A task-modal message box disables the window before it takes the
// activation, and disabling may already take the focus from the child that
// had it: remember that child here too.
void OnEnable(HWND window, WPARAM enabled) {
  if (!enabled) SaveFocus(window);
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
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CTLCOLOREDIT:
      return OnCtlColorEdit(reinterpret_cast<HDC>(wparam));
    case WM_ACTIVATE:
      OnActivate(window, wparam);
      return 0;
    case WM_ENABLE:
      OnEnable(window, wparam);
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
  // One image serves as both the large and the small icon. The window takes
  // both from its class; setting them on the window as well would only make
  // the system convert the image twice more.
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
