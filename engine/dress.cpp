#include <windows.h>
#include <commctrl.h>
#include <wchar.h>

#include "engine/subclass.h"

namespace skin_engine {

namespace {

// A dialog box of the system's class, as a message box is.
bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  return window && GetClassNameW(window, name, 16) && wcscmp(name, L"#32770") == 0;
}

}  // namespace

void Dress(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  if (!(style & WS_CHILD)) {
    if ((style & WS_CAPTION) == WS_CAPTION) DressFrame(window);
    if (IsDialog(window)) DressDialog(window);
  } else if (_wcsicmp(name, L"Button") == 0) {
    DressButton(window);
  } else if (_wcsicmp(name, L"Edit") == 0) {
    DressEdit(window);
  } else if (_wcsicmp(name, L"Static") == 0 && IsDialog(GetParent(window))) {
    DressDialogText(window);
  }
}

}  // namespace skin_engine
