// The version gate as a user meets it: either the window appears, or the
// update message is all that ever shows and the program ends with code 0.
#include <cstdio>

#include "harness.h"
#include "scenarios.h"

namespace e2e {

void GatePassScenario(const Context& context) {
  // A page may take up to the check's 20 s deadline to bring the title.
  const DWORD started = GetTickCount();
  App app(context.exe);
  const bool shown = app.WaitWindow(30000) != nullptr;
  CHECK_TRUE(shown, "the gate passes and the window appears (after " +
                        std::to_string(GetTickCount() - started) + " ms)");
  if (!app.window()) return;
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_TRUE(app.WaitExit() == 0, "exit code 0");
}

// args: optionally a file to write "shown" into the moment the update
// message appears; the message is then kept open for a while, for the host
// to see that nothing more is fetched meanwhile.
void GateFailScenario(const Context& context) {
  // The check's own deadline is 20 s; starting Wine's process and showing
  // the box may add a few seconds more.
  constexpr DWORD kOutcomeWithinMs = 30000;
  const DWORD started = GetTickCount();
  App app(context.exe);
  bool window_seen = false;
  HWND box = nullptr;
  WaitFor([&] {
    if (FindWindowW(tessavoid::kMainWindowClass, nullptr) &&
        IsWindowVisible(FindWindowW(tessavoid::kMainWindowClass, nullptr))) {
      window_seen = true;
    }
    box = app.WaitMessageBox("信息：", 0);
    return box != nullptr || !app.Running() || window_seen;
  }, 60000);
  const DWORD waited = GetTickCount() - started;
  CHECK_TRUE(box != nullptr, "the update message appears");
  if (!box) return;
  CHECK_TRUE(waited <= kOutcomeWithinMs,
             "it appears within 30 s, whatever the server does (" + std::to_string(waited) + " ms)");
  CHECK_TRUE(MessageBoxWideText(box) == L"该版本已更新，请重新下载！", "it reads 该版本已更新，请重新下载！");
  CHECK_TRUE(GetWindow(box, GW_OWNER) == nullptr, "the message box has no owner");
  if (!context.args.empty()) {
    FILE* shown = _wfopen(context.args[0].c_str(), L"wb");
    CHECK_TRUE(shown != nullptr, "the moment the message appeared is noted");
    if (shown) {
      fputs("shown", shown);
      fclose(shown);
    }
    Sleep(3000);
  }
  PressOk(box);
  const DWORD code = app.WaitExit();
  CHECK_TRUE(code == 0, "after OK the program ends with exit code 0 (" + std::to_string(code) + ")");
  HWND main = FindWindowW(tessavoid::kMainWindowClass, nullptr);
  CHECK_TRUE(!window_seen && !(main && IsWindowVisible(main)), "the main window never appears");
}

}  // namespace e2e
