// The program's process as a test drives it: started from its file, its
// main window and message boxes waited for, its focus, and its end and exit
// code; and the files beside it.
#pragma once

#include <windows.h>

#include <string>

#include "platform/scoped_win.h"

namespace e2e {

class App {
 public:
  // Starts the executable in `working_dir` (its own folder when empty). A
  // start that fails is a failed check at the caller's place.
  explicit App(const std::wstring& exe, const std::wstring& working_dir = L"",
               const std::wstring& arguments = L"", const char* file = __builtin_FILE(),
               int line = __builtin_LINE());
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Waits until the main window is visible; nullptr on time-out.
  HWND WaitWindow(DWORD timeout_ms = 20000);
  HWND window() const { return window_; }
  HWND Control(int id) const { return GetDlgItem(window_, id); }
  // Waits for a top-level window of the process with the given title
  // (GBK), of the message-box class; nullptr on time-out.
  HWND WaitMessageBox(const std::string& gbk_title, DWORD timeout_ms = 20000);
  // Waits for the process to end; its exit code, or STILL_ACTIVE.
  DWORD WaitExit(DWORD timeout_ms = 20000);
  bool Running() const;
  DWORD thread_id() const { return thread_id_; }
  DWORD process_id() const { return process_id_; }
  // The control of the app's GUI thread that has the keyboard focus.
  HWND Focus() const;
  // Makes the app's window the foreground window.
  void Activate();

 private:
  tessavoid::win::ScopedHandle process_;
  tessavoid::win::ScopedHandle thread_;
  HWND window_ = nullptr;
  DWORD thread_id_ = 0;
  DWORD process_id_ = 0;
};

// The folder that holds `exe`, and the engine's place beside it.
std::wstring Folder(const std::wstring& exe);
std::wstring EngineBeside(const std::wstring& exe);

// The bytes of a file, such as a log another program writes; none when it
// cannot be opened.
std::string FileBytes(const std::wstring& path);

}  // namespace e2e
