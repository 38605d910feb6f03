// Under Wine: a click of the generate button for counts past what the list
// box can show in good time (and single names about the longest that still
// fit, of ideographs, ideographic spaces, U+2030 and digits), timed from the driving process until the
// window takes input again (the click has ended, or its message box that
// tells of the limit is up), with what the click made: the list's lines (one
// per name) and bytes, and whether the user was told of the limit.
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/gbk.h"
#include "scenarios.h"

namespace e2e {

void BenchLimitsScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  HWND list = app.Control(ids::kNameList);
  // Each count pair with the set it draws from: the built-in one (empty),
  // or one character, the ideographic space U+3000 or U+2030 (the font's
  // widest glyph), whose long lines cost the box the most.
  struct Pair {
    std::string count, chars;
    std::wstring set;
  };
  std::vector<Pair> pairs = {
      {"3", "2147483647", L""}, {"1", "100000", L""},      {"1e9", "1e9", L""},
      {"2147483647", "2", L""}, {"20000", "40", L""},      {"2147483647", "0", L""},
      {"2147483647", "4", L""}, {"5000", "100", L""},      {"1", "16000", L""},
      {"1", "16100", L""},      {"1", "4100", L"\x3000"}, {"1", "4100", L"\x2030"},
      {"1", "4200", L"\x2030"}, {"1", "4100", L"1"}};
  // Triples given as arguments, names, characters and the set as a code
  // point in hexadecimal (0 for the built-in set), run instead.
  if (context.args.size() >= 3) pairs.clear();
  for (size_t i = 0; i + 2 < context.args.size(); i += 3) {
    const auto code = static_cast<wchar_t>(std::wcstoul(context.args[i + 2].c_str(), nullptr, 16));
    pairs.push_back({tessavoid::win::ToGbk(context.args[i]),
                     tessavoid::win::ToGbk(context.args[i + 1]),
                     code ? std::wstring(1, code) : std::wstring()});
  }
  std::printf("%-12s %-12s %-8s %11s %8s %9s %9s  %s\n", "names", "chars", "set", "time", "lines",
              "bytes", "box rows", "told");
  for (const auto& pair : pairs) {
    SetText(list, "");
    SetText(app.Control(ids::kCountBox), pair.count);
    SetText(app.Control(ids::kCharsBox), pair.chars);
    SetWideText(app.Control(ids::kCharacterSetBox), pair.set);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    // The click is sent from a thread of ours, which returns when the
    // handler has; a message box that tells of the limit ends the wait too.
    HANDLE click = SendFromThread(app.Control(ids::kGenerateButton), BM_CLICK);
    const HWND box = WaitHandledOrNotice(app, click);
    QueryPerformanceCounter(&b);
    const std::string text = Text(list);
    size_t lines = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    // The box's own count of rows (a long line wraps into many), less the
    // empty one after the last line end.
    DWORD_PTR box_rows = 0;
    SendMessageTimeoutW(list, EM_GETLINECOUNT, 0, 0, SMTO_NORMAL, 10000, &box_rows);
    char set[16] = "built-in";
    if (!pair.set.empty()) std::snprintf(set, sizeof set, "U+%04X", static_cast<unsigned>(pair.set[0]));
    std::printf("%-12s %-12s %-8s %9.3f s %8zu %9zu %9lu  %s\n", pair.count.c_str(),
                pair.chars.c_str(), set, SecondsBetween(a, b), lines, text.size(),
                static_cast<unsigned long>(box_rows) - 1, box ? "yes" : "no");
    std::fflush(stdout);
    CloseNoticeAndJoin(box, click);
  }
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  app.WaitExit();
}

}  // namespace e2e
