/*
 * Runs the program as a child process and looks at it from outside. The constructor fills in the
 * handles and ids; windows are then found by process id and the focus by thread id. WaitWindow
 * sets the window that Control and Activate use, so it has to succeed before them.
 */
#include "wine_harness/process.h"

#include <cstdio>

#include "app/control_table.h"
#include "platform/gbk.h"
#include "wine_harness/checks.h"
#include "wine_harness/waits.h"
#include "wine_harness/window_texts.h"

namespace e2e {

App::App(const std::wstring& exe, const std::wstring& working_dir, const std::wstring& arguments,
         const char* file, int line) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  // Quotes keep a path with spaces together; `arguments` is quoted whole too, so `a b` arrives as
  // one argument, not two.
  std::wstring command = L"\"" + exe + L"\"";
  if (!arguments.empty()) command += L" \"" + arguments + L"\"";
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      working_dir.empty() ? nullptr : working_dir.c_str(), &startup, &info)) {
    Check(false,
          "start the program " + tessavoid::win::ToGbk(exe) + " (error " + std::to_string(GetLastError()) + ")",
          file, line);
    // The handles stay empty here, so Running() is false and the window waits stop early.
    return;
  }
  process_.Reset(info.hProcess);
  thread_.Reset(info.hThread);
  thread_id_ = info.dwThreadId;
  process_id_ = info.dwProcessId;
}

App::~App() {
  if (Running()) {
    TerminateProcess(process_.get(), 99);
    // TerminateProcess only starts the end, so wait until the process is really gone.
    WaitForSingleObject(process_.get(), 5000);
  }
}

bool App::Running() const {
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

HWND App::WaitWindow(DWORD timeout_ms) {
  WaitFor([&] {
    window_ = FindProcessWindow(process_id_, tessavoid::kMainWindowClass, nullptr);
    // An exit also ends the wait, so a crash at start-up does not cost the whole time-out.
    return window_ != nullptr || !Running();
  }, timeout_ms);
  if (window_) {
    // The window is shown at the end of start-up; give the activation time.
    WaitFor([&] { return Focus() != nullptr; }, 3000);
  }
  return window_;
}

HWND App::WaitMessageBox(const std::string& gbk_title, DWORD timeout_ms) {
  const std::wstring title = tessavoid::win::ToWide(gbk_title);
  HWND box = nullptr;
  WaitFor([&] {
    // #32770 is the class of all standard dialogs, so the title has to tell the box apart.
    box = FindProcessWindow(process_id_, L"#32770", title.c_str());
    return box != nullptr || !Running();
  }, timeout_ms);
  return box;
}

DWORD App::WaitExit(DWORD timeout_ms) {
  // STILL_ACTIVE (259) stands both for a time-out and for a process that never started.
  if (!process_) return STILL_ACTIVE;
  WaitForSingleObject(process_.get(), timeout_ms);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.get(), &code);
  return code;
}

HWND App::Focus() const {
  // GetFocus sees only the caller's own thread; this call reads another process's.
  GUITHREADINFO gui = {};
  gui.cbSize = sizeof gui;
  if (!GetGUIThreadInfo(thread_id_, &gui)) return nullptr;
  return gui.hwndFocus;
}

void App::Activate() {
  SetForegroundWindow(window_);
  WaitFor([&] { return GetForegroundWindow() == window_; }, 3000);
  Settle(window_);
}

// C:\T\a.exe gives C:\T; a name without a backslash comes back unchanged.
std::wstring Folder(const std::wstring& exe) { return exe.substr(0, exe.find_last_of(L'\\')); }
std::wstring EngineBeside(const std::wstring& exe) { return Folder(exe) + L"\\SkinH_EL.dll"; }

std::string FileBytes(const std::wstring& path) {
  // Binary mode keeps CR LF pairs and Ctrl+Z bytes as they are.
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return {};
  std::string data;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

}  // namespace e2e
