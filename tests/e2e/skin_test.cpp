// The skin engine's deployment beside the executable, and the fatal errors
// of a missing or broken engine.
#include <cstdio>

#include "common/fatal_report.h"
#include "harness.h"
#include "scenarios.h"

namespace e2e {

namespace {

std::wstring Folder(const std::wstring& exe) { return exe.substr(0, exe.find_last_of(L'\\')); }
std::wstring EngineBeside(const std::wstring& exe) { return Folder(exe) + L"\\SkinH_EL.dll"; }

std::string ReadAll(const std::wstring& path) {
  std::string data;
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return data;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

void WriteAll(const std::wstring& path, const std::string& data) {
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (f) {
    fwrite(data.data(), 1, data.size(), f);
    fclose(f);
  }
}

// Starts the program, expects its window, closes it with exit code 0.
void StartAndClose(const Context& context, const char* when) {
  App app(context.exe);
  CHECK_TRUE(app.WaitWindow() != nullptr, std::string(when) + ": the window appears");
  if (!app.window()) return;
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_TRUE(app.WaitExit() == 0, std::string(when) + ": exit code 0");
}

// Starts the program (in `working_dir` when given), expects the fatal-error
// box with `report` before any window, answers it and expects exit code
// 0xFFFFFFFF.
void ExpectFatal(const Context& context, const std::string& report, const char* when,
                 const std::wstring& working_dir = L"") {
  App app(context.exe, working_dir);
  bool window_seen = false;
  HWND box = nullptr;
  WaitFor([&] {
    HWND main = FindWindowW(tessavoid::kMainWindowClass, nullptr);
    if (main && IsWindowVisible(main)) window_seen = true;
    box = app.WaitMessageBox("错误", 0);
    return box || window_seen || !app.Running();
  }, 30000);
  CHECK_TRUE(box != nullptr, std::string(when) + ": the box titled 错误 appears");
  CHECK_TRUE(!window_seen, std::string(when) + ": the main window never appears");
  if (!box) return;
  const std::string text = MessageBoxText(box);
  CHECK_TRUE(Lines(text) == Lines(report), std::string(when) + ": the box reads " + report);
  PressOk(box);
  CHECK_TRUE(app.WaitExit() == 0xFFFFFFFFu, std::string(when) + ": exit code 0xFFFFFFFF");
}

}  // namespace

// args: the engine this build produced (to compare bytes with).
void SkinDeployScenario(const Context& context) {
  const std::wstring engine = EngineBeside(context.exe);
  const std::string built = ReadAll(context.args.at(0));
  CHECK_TRUE(!built.empty(), "the built engine is readable");
  CHECK_TRUE(GetFileAttributesW(engine.c_str()) == INVALID_FILE_ATTRIBUTES, "no engine at first");

  StartAndClose(context, "first start");
  DWORD attributes = GetFileAttributesW(engine.c_str());
  CHECK_TRUE(attributes != INVALID_FILE_ATTRIBUTES, "the first start writes SkinH_EL.dll");
  CHECK_TRUE(ReadAll(engine) == built, "with exactly the built engine's bytes");
  CHECK_TRUE((attributes & FILE_ATTRIBUTE_HIDDEN) != 0, "hidden");
  CHECK_TRUE((attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM)) == 0,
             "neither read-only nor system");

  // Made visible: a later start leaves it so.
  SetFileAttributesW(engine.c_str(), FILE_ATTRIBUTE_NORMAL);
  StartAndClose(context, "start with a visible engine");
  attributes = GetFileAttributesW(engine.c_str());
  CHECK_TRUE((attributes & FILE_ATTRIBUTE_HIDDEN) == 0, "a visible engine stays visible");

  // Replaced by another file that still loads: left as it is.
  const std::string replaced = built + std::string(100, 'x');
  WriteAll(engine, replaced);
  StartAndClose(context, "start with a replaced engine");
  CHECK_TRUE(ReadAll(engine) == replaced, "a replaced engine is not rewritten");
}

// args: "dir", "empty", "cdecl" and the path of that engine, or "planted",
// the path of a working engine and where the engine's own place is blocked:
// "dir" (a directory stands there) or "unwritable" (the host has made the
// place one that cannot be written and where the loader finds nothing, as
// in a folder the user cannot write to).
void SkinFatalScenario(const Context& context) {
  const std::wstring engine = EngineBeside(context.exe);
  const std::wstring kind = context.args.at(0);
  const std::string not_found = tessavoid::FatalReportText(
      "无法找到指定DLL库文件“SkinH_EL.dll”中的输出命令“SkinH_AttachRes”", 0);
  if (kind == L"dir") {
    CreateDirectoryW(engine.c_str(), nullptr);
    ExpectFatal(context, not_found, "a directory named SkinH_EL.dll");
    CHECK_TRUE(GetFileAttributesW(engine.c_str()) & FILE_ATTRIBUTE_DIRECTORY, "the directory stays");
  } else if (kind == L"empty") {
    WriteAll(engine, "");
    ExpectFatal(context, not_found, "an empty SkinH_EL.dll");
    CHECK_TRUE(ReadAll(engine).empty(), "the empty file is not replaced");
  } else if (kind == L"cdecl") {
    CopyFileW(context.args.at(1).c_str(), engine.c_str(), FALSE);
    ExpectFatal(context, tessavoid::FatalReportText("调用DLL命令后发现堆栈错误", 6),
                "an export that leaves its arguments");
  } else if (kind == L"planted") {
    // The engine's own place is blocked, and a working engine waits in the
    // folder the program is started from, which is also on its PATH.
    const std::wstring planted = Folder(context.exe) + L"\\..\\planted";
    CreateDirectoryW(planted.c_str(), nullptr);
    CopyFileW(context.args.at(1).c_str(), (planted + L"\\SkinH_EL.dll").c_str(), FALSE);
    if (context.args.at(2) == L"dir") CreateDirectoryW(engine.c_str(), nullptr);
    wchar_t path[32767];
    const DWORD n = GetEnvironmentVariableW(L"PATH", path, 32767);
    SetEnvironmentVariableW(L"PATH", (planted + L";" + std::wstring(path, n < 32767 ? n : 0)).c_str());
    ExpectFatal(context, not_found, "an engine planted on PATH and in the current folder", planted);
    CHECK_TRUE(GetFileAttributesW((planted + L"\\loaded.txt").c_str()) == INVALID_FILE_ATTRIBUTES,
               "the planted engine is never loaded");
    CHECK_TRUE(GetFileAttributesW((planted + L"\\called.txt").c_str()) == INVALID_FILE_ATTRIBUTES,
               "the planted engine is never called");
  }
}

}  // namespace e2e
