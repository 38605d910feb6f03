// Ways out: the close button's system command, and the exit code.
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

void ExitScenario(const Context& context) {
  {
    App app(context.exe);
    if (!app.WaitWindow()) return Check(false, "the main window appears");
    PostMessageW(app.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    CHECK_EQ(app.WaitExit(), 0, "the close button ends with exit code 0");
  }
  {
    // Started from another folder: it still runs, and ends the same way.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    App app(context.exe, temp);
    if (!app.WaitWindow()) return Check(false, "the main window appears from another folder");
    SetText(app.Control(ids::kCountBox), "2");
    SetText(app.Control(ids::kCharsBox), "2");
    ClickAndWait(app.Control(ids::kGenerateButton));
    CHECK_EQ(Lines(Text(app.Control(ids::kNameList))).size(), 2, "generates");
    PostMessageW(app.window(), WM_CLOSE, 0, 0);
    CHECK_EQ(app.WaitExit(), 0, "exit code 0 after use");
  }
}

}  // namespace e2e
