// The version gate as a user meets it: either the window appears, or the
// update message is all that ever shows and the program ends with code 0.
#include <algorithm>
#include <cstdio>
#include <string>

#include "scenarios.h"
#include "wine_harness/harness.h"
#include "wine_harness/process_memory.h"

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
  CHECK_EQ(app.WaitExit(), 0, "exit code 0");
}

// args: optionally a file to write "shown" into the moment the update
// message appears; the message is then kept open for a while, for the host
// to see that nothing more is fetched meanwhile. Or "memory" and a number
// of MiB: the program's committed memory, the sum of its regions, stays
// within that from its start until 5 s after the message has appeared.
void GateFailScenario(const Context& context) {
  // The check's own deadline is 20 s; starting Wine's process and showing
  // the box may add a few seconds more.
  constexpr DWORD kOutcomeWithinMs = 30000;
  const bool watch_memory = context.args.size() == 2 && context.args[0] == L"memory";
  const SIZE_T memory_bound = watch_memory ? SIZE_T{std::stoul(context.args[1])} << 20 : 0;
  const DWORD started = GetTickCount();
  App app(context.exe);
  const tessavoid::win::ScopedHandle process(
      watch_memory ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, app.process_id())
                   : nullptr);
  SIZE_T most = 0;
  const auto look_at_memory = [&] {
    if (process) most = std::max(most, ReadMemory(process.get()).committed);
  };
  bool window_seen = false;
  HWND box = nullptr;
  WaitFor([&] {
    look_at_memory();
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
  CHECK_LE(waited, kOutcomeWithinMs,
           "it appears within 30 s, whatever the server does (" + std::to_string(waited) + " ms)");
  CHECK_EQ(MessageBoxWideText(box), L"该版本已更新，请重新下载！", "it reads 该版本已更新，请重新下载！");
  CHECK_TRUE(GetWindow(box, GW_OWNER) == nullptr, "the message box has no owner");
  if (watch_memory) {
    CHECK_TRUE(process.valid(), "the program's memory can be read");
    WaitFor([&] {
      look_at_memory();
      return false;
    }, 5000);
    std::printf("committed memory at most %lu MiB\n", static_cast<unsigned long>(most >> 20));
    CHECK_LE(most, memory_bound, "its committed memory stays within " +
                                         std::to_string(memory_bound >> 20) + " MiB (at most " +
                                         std::to_string(most >> 20) + " MiB)");
  } else if (!context.args.empty()) {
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
  CHECK_EQ(code, 0, "after OK the program ends with exit code 0 (" + std::to_string(code) + ")");
  HWND main = FindWindowW(tessavoid::kMainWindowClass, nullptr);
  CHECK_TRUE(!window_seen && !(main && IsWindowVisible(main)), "the main window never appears");
}

}  // namespace e2e
