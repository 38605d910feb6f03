// A working engine for the tests that stands where the program must never
// look for one (the current folder, a folder on PATH). It records its being
// loaded and called in files beside itself.
#include <windows.h>

namespace {

HMODULE g_self = nullptr;

void Record(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(g_self, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return;
  wchar_t* slash = wcsrchr(path, L'\\');
  if (!slash || slash + 1 + wcslen(name) >= path + MAX_PATH) return;
  wcscpy(slash + 1, name);
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_self = instance;
    Record(L"loaded.txt");
  }
  return TRUE;
}

extern "C" __declspec(dllexport) int __stdcall SkinH_AttachRes(const unsigned char*, int,
                                                               const char*, int, int, int) {
  Record(L"called.txt");
  return 1;
}
