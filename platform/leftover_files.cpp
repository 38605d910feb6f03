#include "platform/leftover_files.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "common/temporary_name.h"
#include "platform/scoped_win.h"

namespace tessavoid::win {

namespace {

// The path that the system resolves the open handle to, as \\?\C:\...
// (empty when it cannot tell). Wine opens a Unix symbolic link as the file
// it points at and names that file here.
std::wstring FinalPath(HANDLE handle) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetFinalPathNameByHandleW(
        handle, buffer.data(), static_cast<DWORD>(buffer.size()), FILE_NAME_NORMALIZED);
    if (n == 0) return {};
    if (n < buffer.size()) return std::wstring(buffer.data(), n);
    buffer.resize(n + 1);
  }
}

bool ReadExactly(HANDLE file, void* into, DWORD size) {
  DWORD got = 0;
  return ReadFile(file, into, size, &got, nullptr) && got == size;
}

// True when the open file is a plain file named `expected` in the end and
// holds a non-empty start of the image. Both paths come from the system
// with each name in its own case, and are compared character for
// character: a link to a file of another case beside it, which only a
// folder that tells case apart holds, is not the file itself.
bool IsLeftoverCopy(HANDLE file, const std::wstring& expected, const void* image, size_t size) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return false;
  if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
    return false;
  }
  if (info.nFileSizeHigh != 0 || info.nFileSizeLow == 0 || info.nFileSizeLow > size) return false;
  if (FinalPath(file) != expected) return false;
  std::vector<char> content(info.nFileSizeLow);
  return ReadExactly(file, content.data(), info.nFileSizeLow) &&
         std::memcmp(content.data(), image, content.size()) == 0;
}

}  // namespace

void RemoveLeftoverCopies(const std::wstring& folder, const std::wstring& final_name,
                          const void* image, size_t size) {
  ScopedHandle folder_handle(
      CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder_handle) return;
  std::wstring folder_path = FinalPath(folder_handle.get());
  if (folder_path.empty()) return;
  if (folder_path.back() != L'\\') folder_path += L'\\';

  // The system's wildcards ignore case and also match short names: the
  // search only narrows the entries down, the name found decides.
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\" + final_name + L".*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        !IsTemporaryName(found.cFileName, final_name)) {
      continue;
    }
    // The link itself where the system knows links, never what it points at.
    ScopedHandle file(CreateFileW((folder + L"\\" + found.cFileName).c_str(), GENERIC_READ | DELETE,
                                  0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                  nullptr));
    if (!file || !IsLeftoverCopy(file.get(), folder_path + found.cFileName, image, size)) {
      continue;
    }
    FILE_DISPOSITION_INFO disposition = {TRUE};
    SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace tessavoid::win
