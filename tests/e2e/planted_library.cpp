// A library that somebody has put beside the program under the name of a
// system library. It does nothing but leave a marker file beside itself,
// named after itself with ".loaded" added, when its code first runs.
//
// One build of it is copied under every name. It imports from ntdll alone
// and carries no C runtime, so that it still runs, and leaves its marker,
// when it is planted as kernel32.dll, msvcrt.dll or any other library that
// a runtime would need.
#include <windows.h>
#include <winternl.h>

namespace {

// This module's full path, as the loader recorded it.
const UNICODE_STRING* OwnPath(void* base) {
  const LIST_ENTRY* head = &NtCurrentTeb()->ProcessEnvironmentBlock->Ldr->InMemoryOrderModuleList;
  for (const LIST_ENTRY* link = head->Flink; link != head; link = link->Flink) {
    const auto* entry = CONTAINING_RECORD(link, LDR_DATA_TABLE_ENTRY, InMemoryOrderLinks);
    if (entry->DllBase == base) return &entry->FullDllName;
  }
  return nullptr;
}

void LeaveMarker(void* base) {
  const UNICODE_STRING* own = OwnPath(base);
  static const wchar_t kPrefix[] = L"\\??\\";
  static const wchar_t kSuffix[] = L".loaded";
  wchar_t path[4 + MAX_PATH + 8];
  const USHORT n = own ? own->Length / sizeof(wchar_t) : 0;
  if (n == 0 || n >= MAX_PATH) return;
  USHORT at = 0;
  for (const wchar_t* c = kPrefix; *c; ++c) path[at++] = *c;
  for (USHORT i = 0; i < n; ++i) path[at++] = own->Buffer[i];
  for (const wchar_t* c = kSuffix; *c; ++c) path[at++] = *c;
  UNICODE_STRING name;
  name.Buffer = path;
  name.Length = static_cast<USHORT>(at * sizeof(wchar_t));
  name.MaximumLength = name.Length;
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, nullptr, nullptr);
  IO_STATUS_BLOCK status;
  HANDLE file = nullptr;
  if (NT_SUCCESS(NtCreateFile(&file, GENERIC_WRITE | SYNCHRONIZE, &attributes, &status, nullptr,
                              FILE_ATTRIBUTE_NORMAL, 0, FILE_OVERWRITE_IF,
                              FILE_SYNCHRONOUS_IO_NONALERT | FILE_NON_DIRECTORY_FILE, nullptr, 0))) {
    NtClose(file);
  }
}

}  // namespace

// The entry point itself: there is no runtime to call a DllMain.
extern "C" BOOL WINAPI PlantedLibraryEntry(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) LeaveMarker(instance);
  return TRUE;
}
