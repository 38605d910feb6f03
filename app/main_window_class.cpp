/*
 * Works out rectangles from the table's sizes, and registers, creates and shows the main window.
 * The icon comes first, since BuildMainWindow puts it into the class; the class must stand before
 * the window can be created from it, and ShowMainWindow comes last, on the handle that
 * BuildMainWindow returned.
 */
#include "app/main_window_class.h"

#include <commctrl.h>

#include "app/control_ids.h"
#include "platform/dpi.h"
#include "platform/gbk.h"
#include "resources/resource_ids.h"

namespace tessavoid {

// The table's size is the outer one, so the frame and title bar take their share of the scaled
// size. At 192 dpi it is 754 by 616, which on a 1366 by 768 screen starts at 306, 76.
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

namespace {

bool RegisterMainWindowClass(HINSTANCE instance, WNDPROC procedure, HICON icon) {
  WNDCLASSEXW cls = {};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = procedure;
  cls.hInstance = instance;
  // The class keeps the handle and no copy of the icon.
  cls.hIcon = icon;
  cls.hIconSm = icon;
  cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  cls.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
  cls.lpszClassName = kMainWindowClass;
  return RegisterClassExW(&cls) != 0;
}

}  // namespace

HICON LoadAppIcon(HINSTANCE instance) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON,
                                       kAppIconWidth, kAppIconHeight, LR_DEFAULTCOLOR));
}

HWND BuildMainWindow(HINSTANCE instance, WNDPROC procedure, HICON icon) {
  // Its buttons and boxes are of the common controls' classes, in the
  // version the manifest asks for, registered before the window makes them.
  const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
  // Without the class CreateWindowExW could only fail, so null is returned at once.
  if (!RegisterMainWindowClass(instance, procedure, icon)) return nullptr;
  const RECT rect = MainWindowRect(win::ScreenDpi());
  return CreateWindowExW(0, kMainWindowClass, win::ToWide(kMainWindowSpec.caption).c_str(),
                         kMainWindowStyle, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
}

void ShowMainWindow(HWND window) {
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
}

}  // namespace tessavoid
