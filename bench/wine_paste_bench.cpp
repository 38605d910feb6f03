// Under Wine: a paste of one line of 3,000, 14,000 and 500,000 characters
// of every kind a user may paste (of the built-in set, digits, U+2030,
// letters, and the kinds of the limits benchmark: letters mixed with
// ideographs and an emoji, characters GBK lacks, characters beyond the BMP,
// characters no font draws) into each of the four boxes of the program,
// WM_PASTE sent to the box as Ctrl+V makes it, timed from the driving
// process until the window takes input again (the paste has ended, or its
// message box that tells of the cut is up), and from the press of its OK
// until the window takes input again; against one WM_SETTEXT of the
// text the box then held, into the same box emptied, with the ratio
// WM_SETTEXT / paste. What the box kept is counted in characters (a
// surrogate pair as one), and checked to be the start of the paste ending
// at a whole character. A paste or WM_SETTEXT that has not ended within the
// bound (60 s) is stopped with its program, and the next row starts a new
// one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/wine_scenarios.h"
#include "platform/gbk.h"
#include "wine_bench_rows.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

// One line of `chars` characters drawn from `set` (a surrogate pair drawn
// whole).
std::wstring Line(const std::wstring& set, size_t chars) {
  std::vector<std::wstring> pieces;
  for (size_t i = 0; i < set.size(); ++i) {
    const size_t units = set[i] >= 0xD800 && set[i] <= 0xDBFF && i + 1 < set.size() ? 2 : 1;
    pieces.push_back(set.substr(i, units));
    i += units - 1;
  }
  std::wstring line;
  line.reserve(chars * 2);
  for (size_t i = 0; i < chars; ++i) line += pieces[static_cast<size_t>(std::rand()) % pieces.size()];
  return line;
}

}  // namespace

void BenchPasteScenario(const Context& context) {
  std::vector<std::wstring> args = context.args;
  const DWORD limit_ms = bench::TakeLimit(args);
  const struct {
    const char* name;
    int id;
  } boxes[] = {{"set", ids::kCharacterSetBox},
               {"list", ids::kNameList},
               {"count", ids::kCountBox},
               {"chars", ids::kCharsBox}};
  std::vector<bench::Kind> kinds = {{"set", L"萌月天神儿璇梅媚夜汪凝紫玲雪女恋魂淡晶婧女铃可心馨欣"}};
  for (const bench::Kind& kind : bench::TypedKinds()) kinds.push_back(kind);
  std::vector<size_t> sizes = {3'000, 14'000, 500'000};
  // Kinds named as arguments (or given as code points in hexadecimal joined
  // by commas), and "sizes N,N,..." after them, run instead.
  if (!args.empty()) {
    std::vector<bench::Kind> chosen;
    for (size_t i = 0; i < args.size(); ++i) {
      if (args[i] == L"sizes" && i + 1 < args.size()) {
        sizes.clear();
        for (const wchar_t* at = args[++i].c_str(); *at;) {
          wchar_t* end = nullptr;
          sizes.push_back(std::wcstoul(at, &end, 10));
          if (end == at) break;
          at = *end == L',' ? end + 1 : end;
        }
        continue;
      }
      bool named = false;
      for (const bench::Kind& kind : kinds) {
        if (std::wstring(kind.name.begin(), kind.name.end()) == args[i]) {
          chosen.push_back(kind);
          named = true;
        }
      }
      if (named) continue;
      chosen.push_back(bench::KindFromArgument(args[i]));
      // A paste needs characters to draw from: "0", or an argument that is
      // neither a kind nor code points, names none.
      if (chosen.back().chars.empty()) {
        return Check(false, "a kind or code points, not \"" + tessavoid::win::ToGbk(args[i]) + "\"");
      }
    }
    if (!chosen.empty()) kinds = chosen;
  }
  std::srand(7);
  std::printf("load: %s\n", bench::MachineLoad().c_str());
  bench::PrintKinds(kinds);
  auto app = std::make_unique<App>(context.exe);
  if (!app->WaitWindow()) return Check(false, "the main window appears");
  std::printf("%-6s %-8s %8s %8s %-5s %-5s %14s %14s %14s %7s %s\n", "box", "text", "pasted",
              "kept", "start", "told", "paste", "after OK", "WM_SETTEXT", "ratio", "load");
  for (const auto& kind : kinds) for (const size_t chars : sizes) {
    const std::wstring line = Line(kind.chars, chars);
    for (const auto& b : boxes) {
      HWND box = app->Control(b.id);
      SetWideText(box, L"");
      if (!PutOnClipboard(line)) return Check(false, "the clipboard takes the text");
      LARGE_INTEGER a, z;
      QueryPerformanceCounter(&a);
      HANDLE paste = SendFromThread(box, WM_PASTE);
      const bench::Ending ending = bench::WaitBounded(*app, paste, limit_ms);
      QueryPerformanceCounter(&z);
      const double pasted = SecondsBetween(a, z);
      const std::string paste_time = bench::Seconds(pasted, ending.over, limit_ms);
      std::string told = ending.over ? "-" : ending.notice ? "yes" : "no";
      std::wstring message;
      if (ending.notice) message = MessageBoxWideText(ending.notice);
      // Once the message is answered, the time until the window takes
      // input again, bounded as the paste is.
      bool idle = false;
      std::string after_ok = "-";
      if (!ending.over) {
        QueryPerformanceCounter(&a);
        idle = bench::AnswerAndSettle(*app, ending.notice, paste, limit_ms);
        QueryPerformanceCounter(&z);
        if (ending.notice || !idle) after_ok = bench::Seconds(SecondsBetween(a, z), !idle, limit_ms);
      }
      if (!idle) {
        std::printf("%-6s %-8s %8zu %8s %-5s %-5s %14s %14s %14s %7s %s\n", b.name,
                    kind.name.c_str(), chars, "-", "-", told.c_str(), paste_time.c_str(),
                    after_ok.c_str(), "-", "-", bench::OneMinuteLoad().c_str());
        std::fflush(stdout);
        bench::StopRow(app, context.exe, paste);
        if (!app->window()) return Check(false, "the program starts again after a stopped row");
        continue;
      }
      CloseHandle(paste);
      const std::wstring held = WideText(box);
      const size_t kept = bench::Characters(held);
      if (!message.empty()) {
        // "...只粘贴了前 N 个字符（共 M 个）。": the kept and the pasted.
        const auto numbers = bench::NumbersIn(message);
        if (numbers.size() != 2 || numbers[0] != kept || numbers[1] != chars) {
          told += ", told";
          for (const auto n : numbers) told += " " + std::to_string(n);
        }
      }
      SetWideText(box, L"");
      // The floor, bounded as the paste is.
      DWORD_PTR ignored = 0;
      QueryPerformanceCounter(&a);
      const bool set_ended = SendMessageTimeoutW(box, WM_SETTEXT, 0,
                                                 reinterpret_cast<LPARAM>(held.c_str()),
                                                 SMTO_NORMAL, limit_ms, &ignored) != 0;
      QueryPerformanceCounter(&z);
      const double set = SecondsBetween(a, z);
      char ratio[16] = "-";
      if (set_ended) std::snprintf(ratio, sizeof ratio, "%.2f", set / pasted);
      std::printf("%-6s %-8s %8zu %8zu %-5s %-5s %14s %14s %14s %7s %s\n", b.name,
                  kind.name.c_str(), chars, kept, bench::IsWholeStart(held, line) ? "yes" : "no",
                  told.c_str(), paste_time.c_str(), after_ok.c_str(),
                  bench::Seconds(set, !set_ended, limit_ms).c_str(), ratio,
                  bench::OneMinuteLoad().c_str());
      std::fflush(stdout);
      if (!set_ended && !bench::Restart(app, context.exe)) {
        return Check(false, "the program starts again after a stopped row");
      }
      SetWideText(app->Control(b.id), L"");
    }
  }
  std::printf("load: %s\n", bench::MachineLoad().c_str());
  PostMessageW(app->window(), WM_CLOSE, 0, 0);
  app->WaitExit();
}

}  // namespace e2e
