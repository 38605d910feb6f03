#include "platform/system_imports.h"

#include <windows.h>

#include <iterator>

#include "platform/gbk.h"
#include "platform/library.h"

// Every function F of these libraries that the program calls is declared
// dllimport by the system headers, so the code calls it through the
// pointer __imp__F@N (N: the bytes of its arguments). The pointers are
// defined here, where the import libraries would have put them into the
// executable's import table. A function that the program calls and that
// is missing here (or has the wrong N) comes from its import library
// again, which the test release.import-allow-list refuses, naming it.
#define TESSAVOID_USER32_FUNCTIONS(F) \
  F(CallNextHookEx, 16) \
  F(CallWindowProcW, 20) \
  F(CloseClipboard, 0) \
  F(CreateWindowExW, 48) \
  F(DefWindowProcW, 16) \
  F(DestroyIcon, 4) \
  F(DispatchMessageW, 4) \
  F(DrawTextW, 20) \
  F(EmptyClipboard, 0) \
  F(EqualRect, 8) \
  F(FillRect, 12) \
  F(FindWindowExW, 16) \
  F(GetAncestor, 8) \
  F(GetActiveWindow, 0) \
  F(GetClassNameW, 12) \
  F(GetClipboardData, 4) \
  F(GetDC, 4) \
  F(GetDlgCtrlID, 4) \
  F(GetDlgItem, 8) \
  F(GetFocus, 0) \
  F(GetKeyState, 4) \
  F(GetMessageW, 16) \
  F(GetParent, 4) \
  F(GetSysColorBrush, 4) \
  F(GetSystemMetrics, 4) \
  F(GetWindow, 8) \
  F(GetWindowLongW, 8) \
  F(GetWindowRect, 8) \
  F(GetWindowTextW, 12) \
  F(IsChild, 8) \
  F(IsIconic, 4) \
  F(IsWindow, 4) \
  F(IsWindowEnabled, 4) \
  F(IsWindowVisible, 4) \
  F(LoadCursorW, 8) \
  F(LoadImageW, 24) \
  F(MapWindowPoints, 16) \
  F(MessageBoxW, 16) \
  F(OpenClipboard, 4) \
  F(PeekMessageW, 20) \
  F(PostQuitMessage, 4) \
  F(RedrawWindow, 16) \
  F(RegisterClassExW, 4) \
  F(ReleaseDC, 8) \
  F(SendMessageW, 16) \
  F(SetClipboardData, 8) \
  F(SetCursor, 4) \
  F(SetFocus, 4) \
  F(SetForegroundWindow, 4) \
  F(SetWindowLongW, 12) \
  F(SetWindowPos, 28) \
  F(SetWindowsHookExW, 16) \
  F(ShowWindow, 8) \
  F(TranslateMessage, 4) \
  F(UnhookWindowsHookEx, 4)

#define TESSAVOID_GDI32_FUNCTIONS(F) \
  F(CreateFontIndirectW, 4) \
  F(DeleteObject, 4) \
  F(EnumFontFamiliesExW, 20) \
  F(GetDeviceCaps, 8) \
  F(GetGlyphIndicesW, 20) \
  F(GetGlyphOutlineW, 28) \
  F(GetObjectW, 12) \
  F(GetStockObject, 4) \
  F(GetTextCharsetInfo, 12) \
  F(GetTextExtentExPointW, 28) \
  F(GetTextExtentPoint32W, 16) \
  F(GetTextFaceW, 12) \
  F(GetTextMetricsW, 8) \
  F(SelectObject, 8) \
  F(SetBkColor, 8) \
  F(SetBkMode, 8) \
  F(SetTextColor, 8)

#define TESSAVOID_COMCTL32_FUNCTIONS(F) \
  F(InitCommonControlsEx, 4)

#define TESSAVOID_OLE32_FUNCTIONS(F) \
  F(CoCreateInstance, 20) \
  F(OleInitialize, 4) \
  F(OleUninitialize, 0)

#define TESSAVOID_OLEAUT32_FUNCTIONS(F) \
  F(SysAllocString, 4)

#define TESSAVOID_SHELL32_FUNCTIONS(F) \
  F(ShellExecuteW, 24)

#define TESSAVOID_SYSTEM_IMPORT_POINTER(name, bytes)                                  \
  extern "C" FARPROC tessavoid_import_##name __asm__("__imp__" #name "@" #bytes); \
  FARPROC tessavoid_import_##name = nullptr;
TESSAVOID_USER32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_POINTER)
TESSAVOID_GDI32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_POINTER)
TESSAVOID_COMCTL32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_POINTER)
TESSAVOID_OLE32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_POINTER)
TESSAVOID_OLEAUT32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_POINTER)
TESSAVOID_SHELL32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_POINTER)

namespace tessavoid::win {

namespace {

struct Import {
  const char* name;
  FARPROC* pointer;
};

#define TESSAVOID_SYSTEM_IMPORT_ROW(name, bytes) {#name, &tessavoid_import_##name},
const Import kUser32[] = {TESSAVOID_USER32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_ROW)};
const Import kGdi32[] = {TESSAVOID_GDI32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_ROW)};
const Import kComctl32[] = {TESSAVOID_COMCTL32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_ROW)};
const Import kOle32[] = {TESSAVOID_OLE32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_ROW)};
const Import kOleaut32[] = {TESSAVOID_OLEAUT32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_ROW)};
const Import kShell32[] = {TESSAVOID_SHELL32_FUNCTIONS(TESSAVOID_SYSTEM_IMPORT_ROW)};

struct SystemLibrary {
  const wchar_t* file;
  const Import* imports;
  size_t count;
};

// comctl32 comes by the name that the manifest redirects to version 6.
const SystemLibrary kLibraries[] = {
    {L"user32.dll", kUser32, std::size(kUser32)},
    {L"gdi32.dll", kGdi32, std::size(kGdi32)},
    {L"ole32.dll", kOle32, std::size(kOle32)},
    {L"oleaut32.dll", kOleaut32, std::size(kOleaut32)},
    {L"shell32.dll", kShell32, std::size(kShell32)},
    {L"comctl32.dll", kComctl32, std::size(kComctl32)},
};

// Appends `text` to the NUL-terminated `out` of `capacity` bytes, as much
// of it as fits.
template <typename Char>
void Append(char* out, size_t capacity, const Char* text) {
  size_t at = 0;
  while (out[at]) ++at;
  for (; *text && at + 1 < capacity; ++text) out[at++] = static_cast<char>(*text);
  out[at] = '\0';
}

// The fatal-error report, in the fatal-error box when user32 has it,
// without the C runtime, which has not started yet. The names are ASCII.
[[noreturn]] void ReportMissing(const wchar_t* file, const char* function) {
  // The words of the report of an engine without its export.
  char gbk[256] = "运行时出错!\r\n\r\n错误信息：无法找到指定DLL库文件“";
  Append(gbk, sizeof gbk, file);
  Append(gbk, sizeof gbk, "”中的输出命令“");
  Append(gbk, sizeof gbk, function);
  Append(gbk, sizeof gbk, "”\r\n");
  wchar_t text[256];
  ToWide(gbk, text, std::size(text));
  wchar_t title[8];
  ToWide("错误", title, std::size(title));
  decltype(&::MessageBoxW) message_box = nullptr;
  if (const HMODULE user32 = LoadSystemLibrary(L"user32.dll")) {
    BindExport(user32, "MessageBoxW", message_box);
  }
  if (message_box) message_box(nullptr, text, title, MB_OK | MB_ICONERROR);
  ExitProcess(0xFFFFFFFF);
}

}  // namespace

void LoadSystemImports() {
  for (const SystemLibrary& library : kLibraries) {
    const HMODULE module = LoadSystemLibrary(library.file);
    for (size_t i = 0; i < library.count; ++i) {
      const Import& import = library.imports[i];
      *import.pointer = module ? GetProcAddress(module, import.name) : nullptr;
      if (!*import.pointer) ReportMissing(library.file, import.name);
    }
  }
}

}  // namespace tessavoid::win
