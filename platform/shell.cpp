/*
 * Opens an address through ShellExecuteW, converted from GBK to a wide temporary that lives until
 * the call returns.
 */
#include "platform/shell.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/gbk.h"

namespace tessavoid::win {

void OpenWebAddress(const char* gbk_address) {
  HWND owner = FindWindowExW(nullptr, nullptr, nullptr, L"Microsoft Internet Explorer");
  ShellExecuteW(owner, L"open", ToWide(gbk_address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tessavoid::win
