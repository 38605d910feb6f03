// Under Wine: a click of the generate button for counts past what the list
// box can show in good time (and single names about the longest that still
// fit, of ideographs, ideographic spaces, U+2030 and digits), and then at
// the largest count for sets of every kind of character a user may type
// (digits, letters, signs, letters mixed with ideographs and an emoji,
// characters GBK lacks, characters beyond the BMP, characters no font
// draws) at 2, 3, 20 and 40 characters a name. Each click is timed from the
// driving process until the window takes input again (the click has ended,
// or its message box that tells of the limit is up), with what the click
// made: the list's lines (one per name) and bytes, and whether the user was
// told of the limit, and how many names the message told when that is not
// the lines made, then the time from the message's OK until the window takes
// input again. A click that has not ended within the bound (60 s) is
// stopped with its program, and the next row starts a new one.
#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "bench/wine_scenarios.h"
#include "platform/gbk.h"
#include "wine_bench_rows.h"
#include "wine_harness/harness.h"

namespace e2e {

void BenchLimitsScenario(const Context& context) {
  std::vector<std::wstring> args = context.args;
  const DWORD limit_ms = bench::TakeLimit(args);
  struct Row {
    std::string count, chars;
    bench::Kind set;
  };
  const bench::Kind builtin{"built-in", L""};
  // Counts past the limits, of the built-in set, and single names about the
  // longest that fit, of one character: the ideographic space U+3000, or
  // U+2030 (the font's widest glyph), whose long lines cost the box the most.
  const std::vector<Row> fitted = {
      {"3", "2147483647", builtin},  {"1", "100000", builtin},
      {"1e9", "1e9", builtin},       {"2147483647", "2", builtin},
      {"20000", "40", builtin},      {"2147483647", "0", builtin},
      {"2147483647", "4", builtin},  {"5000", "100", builtin},
      {"1", "16000", builtin},       {"1", "16100", builtin},
      {"1", "4100", {"U+3000", L"\x3000"}}, {"1", "4100", {"U+2030", L"\x2030"}},
      {"1", "4200", {"U+2030", L"\x2030"}}, {"1", "4100", {"U+0031", L"1"}}};
  std::vector<Row> typed;
  for (const bench::Kind& kind : bench::TypedKinds()) {
    for (const char* chars : {"2", "3", "20", "40"}) typed.push_back({"2147483647", chars, kind});
  }
  // "fitted" or "typed" runs those rows alone; triples given as arguments,
  // names, characters and the set (a kind's name, or its code points in
  // hexadecimal joined by commas, 0 for the built-in set), run instead.
  std::vector<Row> rows;
  if (args.size() == 1 && args[0] == L"fitted") {
    rows = fitted;
  } else if (args.size() == 1 && args[0] == L"typed") {
    rows = typed;
  } else if (args.size() >= 3) {
    for (size_t i = 0; i + 2 < args.size(); i += 3) {
      rows.push_back({tessavoid::win::ToGbk(args[i]), tessavoid::win::ToGbk(args[i + 1]),
                      bench::KindFromArgument(args[i + 2])});
    }
  } else {
    rows = fitted;
    rows.insert(rows.end(), typed.begin(), typed.end());
  }
  std::vector<bench::Kind> kinds;
  for (const Row& row : rows) {
    const bool listed = std::any_of(kinds.begin(), kinds.end(), [&](const bench::Kind& kind) {
      return kind.name == row.set.name;
    });
    if (!row.set.chars.empty() && !listed) kinds.push_back(row.set);
  }
  std::printf("load: %s\n", bench::MachineLoad().c_str());
  bench::PrintKinds(kinds);
  auto app = std::make_unique<App>(context.exe);
  if (!app->WaitWindow()) return Check(false, "the main window appears");
  std::printf("%-12s %-12s %-8s %14s %8s %9s %9s  %-5s %14s %s\n", "names", "chars", "set",
              "time", "lines", "bytes", "box rows", "told", "after OK", "load");
  for (const Row& row : rows) {
    HWND list = app->Control(ids::kNameList);
    SetText(list, "");
    SetText(app->Control(ids::kCountBox), row.count);
    SetText(app->Control(ids::kCharsBox), row.chars);
    SetWideText(app->Control(ids::kCharacterSetBox), row.set.chars);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    // The click is sent from a thread of ours, which returns when the
    // handler has; a message box that tells of the limit ends the wait too.
    HANDLE click = SendFromThread(app->Control(ids::kGenerateButton), BM_CLICK);
    const bench::Ending ending = bench::WaitBounded(*app, click, limit_ms);
    QueryPerformanceCounter(&b);
    const std::string time = bench::Seconds(SecondsBetween(a, b), ending.over, limit_ms);
    if (ending.over) {
      std::printf("%-12s %-12s %-8s %14s %8s %9s %9s  %-5s %14s %s\n", row.count.c_str(),
                  row.chars.c_str(), row.set.name.c_str(), time.c_str(), "-", "-", "-", "-", "-",
                  bench::OneMinuteLoad().c_str());
      std::fflush(stdout);
      bench::StopRow(app, context.exe, click);
    } else {
      const std::string text = Text(list);
      size_t lines = 0;
      for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
        ++lines;
      }
      // The box's own count of rows (a long line wraps into many), less the
      // empty one after the last line end.
      DWORD_PTR box_rows = 0;
      SendMessageTimeoutW(list, EM_GETLINECOUNT, 0, 0, SMTO_NORMAL, 10000, &box_rows);
      std::string told = ending.notice ? "yes" : "no";
      if (ending.notice) {
        const auto numbers = bench::NumbersIn(MessageBoxWideText(ending.notice));
        if (numbers.empty() || numbers[0] != lines) {
          told += ", told " + (numbers.empty() ? std::string("none") : std::to_string(numbers[0]));
        }
      }
      // Once the message is answered, the time until the window takes
      // input again, bounded as the click is.
      LARGE_INTEGER ok, settled;
      QueryPerformanceCounter(&ok);
      const bool idle = bench::AnswerAndSettle(*app, ending.notice, click, limit_ms);
      QueryPerformanceCounter(&settled);
      const std::string after_ok = ending.notice || !idle
          ? bench::Seconds(SecondsBetween(ok, settled), !idle, limit_ms) : "-";
      std::printf("%-12s %-12s %-8s %14s %8zu %9zu %9lu  %-5s %14s %s\n", row.count.c_str(),
                  row.chars.c_str(), row.set.name.c_str(), time.c_str(), lines, text.size(),
                  static_cast<unsigned long>(box_rows) - 1, told.c_str(), after_ok.c_str(),
                  bench::OneMinuteLoad().c_str());
      std::fflush(stdout);
      if (idle) {
        CloseHandle(click);
      } else {
        bench::StopRow(app, context.exe, click);
      }
    }
    if (!app->window()) return Check(false, "the program starts again after a stopped row");
  }
  std::printf("load: %s\n", bench::MachineLoad().c_str());
  PostMessageW(app->window(), WM_CLOSE, 0, 0);
  app->WaitExit();
}

}  // namespace e2e
