/*
 * Asks the system for the executable's path and has FolderOf cut it.
 */
#include "platform/module_path.h"

#include <windows.h>

#include "common/paths.h"

namespace tessavoid::win {

std::wstring ExecutableDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A cut-off path returns the full buffer size, so 260 grows to 520.
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  return FolderOf(path);
}

}  // namespace tessavoid::win
