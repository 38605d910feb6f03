#include "platform/new_file.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "platform/scoped_win.h"

namespace tessavoid::win {

namespace {

bool WriteAll(HANDLE file, const void* data, size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    DWORD written = 0;
    const DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
    if (!WriteFile(file, p, chunk, &written, nullptr) || written != chunk) return false;
    p += written;
    size -= written;
  }
  return true;
}

// The attributes as a file takes them: those of the four named, or
// FILE_ATTRIBUTE_NORMAL for none.
DWORD FileAttributes(unsigned attributes) {
  constexpr unsigned kMask = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                             FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
  return (attributes & kMask) ? (attributes & kMask) : FILE_ATTRIBUTE_NORMAL;
}

// The system adds the archive attribute to a new file; this sets exactly
// those given.
bool SetAttributes(HANDLE file, unsigned attributes) {
  FILE_BASIC_INFO basic = {};  // times of 0 stay as they are
  basic.FileAttributes = FileAttributes(attributes);
  return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != FALSE;
}

bool RenameWithoutReplacing(HANDLE file, const std::wstring& to) {
  const size_t name_bytes = to.size() * sizeof(wchar_t);
  std::vector<char> space(sizeof(FILE_RENAME_INFO) + name_bytes);
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(space.data());
  rename->ReplaceIfExists = FALSE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(name_bytes);
  std::memcpy(rename->FileName, to.c_str(), name_bytes + sizeof(wchar_t));
  return SetFileInformationByHandle(file, FileRenameInfo, rename,
                                    static_cast<DWORD>(space.size())) != FALSE;
}

void DeleteOwn(HANDLE file) {
  FILE_DISPOSITION_INFO disposition = {TRUE};
  SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

Placement PlaceNewFile(const std::wstring& temporary, const std::wstring& path, const void* data,
                       size_t size, unsigned attributes) {
  ScopedHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                FileAttributes(attributes), nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Placement::kTemporaryTaken
                                                                       : Placement::kFailed;
  }
  // Flushed before the rename, so that a failed write shows while the file
  // still has its temporary name.
  if (WriteAll(file.get(), data, size) && FlushFileBuffers(file.get()) &&
      SetAttributes(file.get(), attributes) && RenameWithoutReplacing(file.get(), path)) {
    return Placement::kPlaced;
  }
  DeleteOwn(file.get());
  return Placement::kFailed;
}

}  // namespace tessavoid::win
