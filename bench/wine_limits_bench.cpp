// Under Wine: a click of the generate button for counts past what the list
// box can show in good time (and one name of 21,000 characters, about the
// longest that still fits), timed from the driving process until the
// window takes input again (the click has ended, or its message box that
// tells of the limit is up), with what the click made: the list's lines (one
// per name) and bytes, and whether the user was told of the limit.
#include <cstdio>
#include <string>

#include "harness.h"
#include "scenarios.h"

namespace e2e {

namespace {

DWORD WINAPI SendClick(void* button) {
  DWORD_PTR ignored;
  SendMessageTimeoutW(static_cast<HWND>(button), BM_CLICK, 0, 0, SMTO_NORMAL, 600000, &ignored);
  return 0;
}

}  // namespace

void BenchLimitsScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  HWND list = app.Control(ids::kNameList);
  SetText(app.Control(ids::kCharacterSetBox), "");
  const struct {
    const char* count;
    const char* chars;
  } pairs[] = {{"3", "2147483647"}, {"1", "100000"},    {"1e9", "1e9"},
               {"2147483647", "2"}, {"20000", "40"}, {"2147483647", "0"},
               {"2147483647", "4"}, {"5000", "100"}, {"1", "21000"}, {"1", "22000"}};
  std::printf("%-12s %-12s %11s %8s %9s  %s\n", "names", "chars", "time", "lines", "bytes",
              "told");
  for (const auto& pair : pairs) {
    SetText(list, "");
    SetText(app.Control(ids::kCountBox), pair.count);
    SetText(app.Control(ids::kCharsBox), pair.chars);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    // The click is sent from a thread of ours, which returns when the
    // handler has; a message box that tells of the limit ends the wait too.
    HANDLE click =
        CreateThread(nullptr, 0, SendClick, app.Control(ids::kGenerateButton), 0, nullptr);
    HWND box = nullptr;
    WaitFor([&] {
      box = app.WaitMessageBox("信息：", 0);
      return box != nullptr || WaitForSingleObject(click, 0) == WAIT_OBJECT_0;
    }, 600000);
    QueryPerformanceCounter(&b);
    const std::string text = Text(list);
    size_t lines = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    std::printf("%-12s %-12s %9.3f s %8zu %9zu  %s\n", pair.count, pair.chars,
                SecondsBetween(a, b), lines, text.size(),
                box ? "yes" : "no");
    std::fflush(stdout);
    if (box) {
      PressOk(box);
      WaitFor([&] { return !IsWindow(box); });
    }
    WaitForSingleObject(click, INFINITE);
    CloseHandle(click);
  }
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  app.WaitExit();
}

}  // namespace e2e
