/*
 * Asks FindFirstFileW for the path and closes the search at once; every failure counts as absent.
 */
#include "platform/file_system.h"

#include <windows.h>

namespace tessavoid::win {

bool PathExists(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

}  // namespace tessavoid::win
