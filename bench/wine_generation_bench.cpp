// Under Wine: a click of the generate button for 1,000, 10,000 and 40,000 names of
// two characters, timed from the driving process, against one WM_SETTEXT of
// the same text into the same box; and a click of the remove-duplicates
// button on as many names of four characters against one WM_SETTEXT of its
// result. Both counts stay below the list's limits, which bench-limits
// measures. Each side's best round is printed, and for the generate click
// also the median of each round's floor against its own click: under a
// machine whose pace changes from one moment to the next, the best of
// either side is a matter of luck as much as of cost.
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "scenarios.h"

namespace e2e {

namespace {

size_t CountLines(const std::wstring& text) {
  size_t lines = 0;
  for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2)) {
    ++lines;
  }
  return lines;
}

// Times a click of `button` (sent, so it returns when the handler has),
// then one WM_SETTEXT of the list it left into the emptied list box; each
// starts once the window has painted what came before it.
struct ClickTimes {
  double click, set, replace;
  std::wstring text;
};

ClickTimes ClickAgainstSetText(HWND button, HWND list) {
  ClickTimes t;
  LARGE_INTEGER a, b;
  PaintPending(GetParent(button));
  QueryPerformanceCounter(&a);
  ClickAndWait(button);
  QueryPerformanceCounter(&b);
  t.click = SecondsBetween(a, b);
  t.text = WideText(list);
  SetText(list, "");
  PaintPending(GetParent(button));
  QueryPerformanceCounter(&a);
  SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.text.c_str()));
  QueryPerformanceCounter(&b);
  t.set = SecondsBetween(a, b);
  // The same into the box as a click finds it, holding a list as long:
  // the box lets go of the lines it held as well.
  PaintPending(GetParent(button));
  QueryPerformanceCounter(&a);
  SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.text.c_str()));
  QueryPerformanceCounter(&b);
  t.replace = SecondsBetween(a, b);
  return t;
}

// Where a click's time goes beside the list's one WM_SETTEXT: the click
// into the box holding `text` and showing its end, as the click after a
// click finds it (the timed clicks find it showing its start, as the
// floors leave it); and a click that makes no name (the button, reading
// the three boxes, emptying the list box), with and without the button.
void PrintWhereTheRestGoes(HWND button, HWND count_box, HWND list, const std::wstring& text,
                           const char* names, int rounds) {
  double at_end = 1e9, empty_click = 1e9, empty_command = 1e9;
  for (int round = 0; round < rounds; ++round) {
    SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    const auto end = static_cast<LPARAM>(text.size());
    SendMessageW(list, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(list, EM_SCROLLCARET, 0, 0);
    PaintPending(GetParent(button));
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    ClickAndWait(button);
    QueryPerformanceCounter(&b);
    at_end = std::min(at_end, SecondsBetween(a, b));
  }
  SetText(count_box, "0");
  for (int round = 0; round < 3; ++round) {
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    ClickAndWait(button);
    QueryPerformanceCounter(&b);
    empty_click = std::min(empty_click, SecondsBetween(a, b));
    // The same handler through the window's WM_COMMAND, without the button's
    // press and release.
    QueryPerformanceCounter(&a);
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    QueryPerformanceCounter(&b);
    empty_command = std::min(empty_command, SecondsBetween(a, b));
  }
  SetText(count_box, names);
  std::printf("  of it: the click into the box showing the end of a list as long, best of %d: "
              "%.4f s; a click that makes no name %.4f s, %.4f s of it without the button's "
              "press\n",
              rounds, at_end, empty_click, empty_command);
}

}  // namespace

void BenchGenerationScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  HWND list = app.Control(ids::kNameList);
  SetText(app.Control(ids::kCharsBox), "2");
  // The shorter a click, the more its best time is worth more rounds: a
  // millisecond of the machine's own counts for much at 1,000 names.
  struct Size {
    const char* names;
    int rounds;
  };
  for (const Size size : {Size{"1000", 75}, Size{"10000", 15}, Size{"40000", 3}}) {
    const char* names = size.names;
    SetText(app.Control(ids::kCountBox), names);
    double click = 1e9, floor = 1e9, replace = 1e9;
    // Each round's floor against its own click, which the machine's pace of
    // the moment slows or speeds alike.
    std::vector<double> round_ratios, round_replace_ratios;
    size_t lines = 0, characters = 0;
    for (int round = 0; round < size.rounds; ++round) {
      const ClickTimes t = ClickAgainstSetText(app.Control(ids::kGenerateButton), list);
      click = std::min(click, t.click);
      floor = std::min(floor, t.set);
      replace = std::min(replace, t.replace);
      round_ratios.push_back(t.set / t.click);
      round_replace_ratios.push_back(t.replace / t.click);
      lines = CountLines(t.text);
      characters = t.text.size();
    }
    std::printf("generate %s names: %zu lines, %zu characters, best of %d: %.3f s; one "
                "WM_SETTEXT of the same text: %.3f s; ratio %.2f\n",
                names, lines, characters, size.rounds, click, floor, floor / click);
    std::printf("  the same WM_SETTEXT into the box holding a list as long: %.3f s; ratio %.2f\n",
                replace, replace / click);
    std::printf("  each round's floor against its own click, median of %d rounds: %.2f\n",
                size.rounds, Median(round_ratios));
    std::printf("  the same into the box holding a list as long: %.2f\n",
                Median(round_replace_ratios));
    PrintWhereTheRestGoes(app.Control(ids::kGenerateButton), app.Control(ids::kCountBox), list,
                          WideText(list), names, size.rounds);

    // Remove duplicates on a list of that many lines with few repeats.
    double dedup = 1e9, set = 1e9, replace_result = 1e9;
    size_t before_lines = 0, kept = 0;
    for (int round = 0; round < 3; ++round) {
      SetText(app.Control(ids::kCharsBox), "4");
      ClickAndWait(app.Control(ids::kGenerateButton));
      before_lines = CountLines(WideText(list));
      const ClickTimes t = ClickAgainstSetText(app.Control(ids::kRemoveDuplicatesButton), list);
      dedup = std::min(dedup, t.click);
      set = std::min(set, t.set);
      replace_result = std::min(replace_result, t.replace);
      kept = CountLines(t.text);
    }
    SetText(app.Control(ids::kCharsBox), "2");
    std::printf("remove duplicates on %zu lines of 4 characters: %zu lines kept, best of 3: %.3f s; "
                "one WM_SETTEXT of the result: %.3f s; ratio %.2f\n",
                before_lines, kept, dedup, set, set / dedup);
    std::printf("  the same WM_SETTEXT into the box holding the result: %.3f s; ratio %.2f\n",
                replace_result, replace_result / dedup);
    std::fflush(stdout);
  }

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  app.WaitExit();
}

}  // namespace e2e
