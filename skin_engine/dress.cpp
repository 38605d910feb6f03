#include <windows.h>
#include <wchar.h>

#include "skin_engine/dress.h"
#include "platform/dialog_text.h"

namespace tessavoid::engine {

using tessavoid::win::IsDialogBox;

void Dress(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  if (!(style & WS_CHILD)) {
    if ((style & WS_CAPTION) == WS_CAPTION) DressFrame(window);
    if (IsDialogBox(window)) DressDialog(window);
  } else if (_wcsicmp(name, L"Button") == 0) {
    DressButton(window);
  } else if (_wcsicmp(name, L"Edit") == 0) {
    DressEdit(window);
  } else if (_wcsicmp(name, L"Static") == 0 && IsDialogBox(GetParent(window))) {
    DressDialogText(window);
  }
}

}  // namespace tessavoid::engine
