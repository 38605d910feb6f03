// Under Wine: a click of the generate button for counts past what the list
// box can show in good time (and one name of 21,000 characters, about the
// longest that still fits), timed from the driving process until the
// window takes input again (the click has ended, or its message box that
// tells of the limit is up), with what the click made: the list's lines (one
// per name) and bytes, and whether the user was told of the limit.
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/gbk.h"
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
  struct Pair {
    std::string count, chars;
  };
  std::vector<Pair> pairs = {{"3", "2147483647"}, {"1", "100000"}, {"1e9", "1e9"},
                             {"2147483647", "2"}, {"20000", "40"}, {"2147483647", "0"},
                             {"2147483647", "4"}, {"5000", "100"}, {"1", "21000"},
                             {"1", "22000"}};
  // Pairs given as arguments, names then characters, run instead.
  if (context.args.size() >= 2) pairs.clear();
  for (size_t i = 0; i + 1 < context.args.size(); i += 2) {
    pairs.push_back({tessavoid::win::ToGbk(context.args[i]),
                     tessavoid::win::ToGbk(context.args[i + 1])});
  }
  std::printf("%-12s %-12s %11s %8s %9s %10s  %s\n", "names", "chars", "time", "lines", "bytes",
              "box lines", "told");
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
    // The box's own count: the line after the last line end counts too.
    DWORD_PTR box_lines = 0;
    SendMessageTimeoutW(list, EM_GETLINECOUNT, 0, 0, SMTO_NORMAL, 10000, &box_lines);
    std::printf("%-12s %-12s %9.3f s %8zu %9zu %10lu  %s\n", pair.count.c_str(), pair.chars.c_str(),
                SecondsBetween(a, b), lines, text.size(),
                static_cast<unsigned long>(box_lines) - 1, box ? "yes" : "no");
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
