#include "platform/message_box.h"

#include <windows.h>

#include <cstring>

#include "platform/gbk.h"

namespace tessavoid::win {

void ShowUntitledMessage(std::string_view gbk_text) {
  // The box has no owner, so when it closes nothing hands the activation
  // back to the window that was active before it; under Wine without a
  // window manager no window of the program is active then, and the keyboard
  // reaches none of them. That window is activated again, and takes the
  // focus back to the control that had it.
  const HWND active = GetActiveWindow();
  MessageBoxW(nullptr, ToWide(gbk_text).c_str(), ToWide("信息：").c_str(),
              MB_OK | MB_TASKMODAL);
  if (active && IsWindow(active)) SetForegroundWindow(active);
}

void ShowErrorBox(const char* gbk_text) {
  static wchar_t text[4096];
  static wchar_t title[16];
  ToWide(std::string_view(gbk_text, std::strlen(gbk_text)), text, std::size(text));
  ToWide("错误", title, std::size(title));
  MessageBoxW(nullptr, text, title, MB_OK | MB_ICONERROR);
}

}  // namespace tessavoid::win
