#include "platform/file_system.h"

#include <windows.h>

#include "platform/scoped_win.h"

namespace tessavoid::win {

bool PathExists(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

bool WriteWholeFile(const std::wstring& path, const void* data, size_t size) {
  ScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  bool ok = true;
  const auto* p = static_cast<const char*>(data);
  while (ok && size > 0) {
    DWORD written = 0;
    const DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
    ok = WriteFile(file.get(), p, chunk, &written, nullptr) && written == chunk;
    p += written;
    size -= written;
  }
  return file.Close() && ok;
}

bool RenameWithoutReplacing(const std::wstring& from, const std::wstring& to) {
  return MoveFileExW(from.c_str(), to.c_str(), 0) != FALSE;
}

bool RemoveFile(const std::wstring& path) { return DeleteFileW(path.c_str()) != FALSE; }

void RemoveFilesMatching(const std::wstring& folder, const std::wstring& pattern) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

bool SetFileAttributesTo(const std::wstring& path, unsigned attributes) {
  constexpr unsigned kMask = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                             FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
  DWORD value = attributes & kMask;
  if (value == 0) value = FILE_ATTRIBUTE_NORMAL;
  return SetFileAttributesW(path.c_str(), value) != FALSE;
}

}  // namespace tessavoid::win
