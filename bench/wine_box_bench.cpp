// Under Wine: the program's list box and its generate click at 10,000
// names against a plain box in a plain process of its own
// (bench_plain_box.exe): one WM_SETTEXT from this process of the same list
// into each box emptied, and the click into the program's box emptied and
// holding a list as long, best of the rounds (3 by default), each against
// the plain box's best of the same rounds, and the median of each round's
// ratio. Given VARIANTS, each is started in turn beside the two, and its
// box measured in rounds of its own beside theirs: a list of the plain
// process's pieces (bench/plain_box_floor.cpp), or "startup" for
// bench_startup_floor.exe, whose window is made by the program's own code.
//   bench-box [--rounds N] [--side] [VARIANT...]
// --side: for the variants, the program's window moved to the screen's
// left edge and each variant's to its right edge, so that no two windows
// overlap (the first rounds leave the program's window where it opened).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "bench/wine_bench_rows.h"
#include "bench/wine_scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

std::wstring BenchFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return Folder(path);
}

// A box to set the list into, and the top-level window it paints with.
struct Target {
  HWND top = nullptr;
  HWND box = nullptr;
  std::vector<double> times;
};

// One WM_SETTEXT of `text` into the emptied box, once the window has painted
// what came before.
double SetIntoEmptied(const Target& t, const std::wstring& text) {
  SendMessageW(t.box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  PaintPending(t.top);
  LARGE_INTEGER a, b;
  QueryPerformanceCounter(&a);
  SendMessageW(t.box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  QueryPerformanceCounter(&b);
  return SecondsBetween(a, b);
}

double TimedClick(HWND button) {
  PaintPending(GetParent(button));
  LARGE_INTEGER a, b;
  QueryPerformanceCounter(&a);
  ClickAndWait(button);
  QueryPerformanceCounter(&b);
  return SecondsBetween(a, b);
}

double Best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The best of `times` against the floor's best, and the median of each
// round's floor against its own time.
void PrintAgainst(const std::string& what, const std::vector<double>& times,
                  const std::vector<double>& floor) {
  std::vector<double> ratios;
  for (size_t i = 0; i < times.size(); ++i) ratios.push_back(times[i] / floor[i]);
  std::printf("  %-44s %.3f s; ratio %.2f, rounds' median %.2f\n", what.c_str(), Best(times),
              Best(times) / Best(floor), Median(ratios));
}

HWND WaitTopLevel(const App& app, const wchar_t* class_name) {
  HWND found = nullptr;
  WaitFor([&] {
    found = FindProcessWindow(app.process_id(), class_name, nullptr);
    return found != nullptr || !app.Running();
  }, 20000);
  return found;
}

void MoveTo(HWND window, int x, int y) {
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Rounds of: the list into the program's box, the floor's and the
// variant's (when there is one), each emptied; then the two clicks.
struct Rounds {
  std::vector<double> click_emptied, click_holding;
};

Rounds Measure(int rounds, HWND button, Target& program, const std::wstring& text,
               std::vector<Target*> targets) {
  Rounds r;
  for (int round = 0; round < rounds; ++round) {
    for (Target* t : targets) t->times.push_back(SetIntoEmptied(*t, text));
    SendMessageW(program.box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    r.click_emptied.push_back(TimedClick(button));
    r.click_holding.push_back(TimedClick(button));
  }
  return r;
}

}  // namespace

void BenchBoxScenario(const Context& context) {
  std::vector<std::wstring> args = context.args;
  int rounds = 3;
  bool side = false;
  std::vector<std::wstring> variants;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == L"--rounds" && i + 1 < args.size()) {
      rounds = std::max(1, _wtoi(args[++i].c_str()));
    } else if (args[i] == L"--side") {
      side = true;
    } else {
      variants.push_back(args[i]);
    }
  }
  std::printf("load at the start: %s\n", bench::MachineLoad().c_str());

  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  const std::wstring folder = BenchFolder();
  App plain(folder + L"\\bench_plain_box.exe");
  Target floor;
  floor.top = WaitTopLevel(plain, L"TessavoIDPlainBox");
  if (!floor.top) return Check(false, "the plain box's window appears");
  floor.box = GetDlgItem(floor.top, ids::kNameList);
  Target program;
  program.top = app.window();
  program.box = app.Control(ids::kNameList);
  const HWND button = app.Control(ids::kGenerateButton);

  SetText(app.Control(ids::kCharsBox), "2");
  SetText(app.Control(ids::kCountBox), "10000");
  ClickAndWait(button);
  const std::wstring text = WideText(program.box);
  std::printf("the list: %zu lines, %zu characters; best of %d rounds\n", Lines(text).size(),
              text.size(), rounds);

  const Rounds r = Measure(rounds, button, program, text, {&floor, &program});
  // A floor that held less than the list would cost less.
  CHECK_EQ(static_cast<size_t>(SendMessageW(floor.box, WM_GETTEXTLENGTH, 0, 0)), text.size(),
           "the plain box holds the whole list");
  std::printf("one WM_SETTEXT into the plain process's emptied box: %.3f s\n", Best(floor.times));
  PrintAgainst("one WM_SETTEXT into the program's box:", program.times, floor.times);
  PrintAgainst("generate click, the box emptied:", r.click_emptied, floor.times);
  PrintAgainst("generate click, the box holding a list:", r.click_holding, floor.times);
  std::fflush(stdout);

  const int right = GetSystemMetrics(SM_CXSCREEN) - tessavoid::kMainWindowSpec.width;
  if (side && !variants.empty()) MoveTo(app.window(), 0, 0);
  for (const std::wstring& variant : variants) {
    const bool startup = variant == L"startup";
    std::wstring pieces = variant;
    if (side && !startup) pieces += L",at=" + std::to_wstring(right) + L":0";
    App other(folder + (startup ? L"\\bench_startup_floor.exe" : L"\\bench_plain_box.exe"), L"",
              startup ? L"" : pieces);
    Target v;
    v.top = WaitTopLevel(other, nullptr);
    if (!v.top) {
      Check(false, "the variant's window appears");
      continue;
    }
    if (side && startup) MoveTo(v.top, right, 0);
    v.box = GetDlgItem(v.top, ids::kNameList);
    floor.times.clear();
    program.times.clear();
    const Rounds vr = Measure(rounds, button, program, text, {&floor, &program, &v});
    std::printf("%ls: the plain box %.3f s\n", variant.c_str(), Best(floor.times));
    PrintAgainst("its box:", v.times, floor.times);
    PrintAgainst("the program's box:", program.times, floor.times);
    PrintAgainst("generate click, the box emptied:", vr.click_emptied, floor.times);
    std::fflush(stdout);
    PostMessageW(v.top, WM_CLOSE, 0, 0);
    other.WaitExit(5000);
  }
  std::printf("load at the end: %s\n", bench::MachineLoad().c_str());
  PostMessageW(floor.top, WM_CLOSE, 0, 0);
  plain.WaitExit(5000);
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  app.WaitExit();
}

}  // namespace e2e
