// Under Wine: a click of the generate button for 10,000 and 100,000 names of
// two characters, timed from the driving process, against one WM_SETTEXT of
// the same text into the same box.
#include <cstdio>
#include <string>

#include "harness.h"
#include "scenarios.h"

namespace e2e {

namespace {

double Seconds(LARGE_INTEGER a, LARGE_INTEGER b) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return double(b.QuadPart - a.QuadPart) / double(f.QuadPart);
}

}  // namespace

void BenchGenerationScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  using namespace tessavoid::ids;
  HWND list = app.Control(kNameList);
  SetText(app.Control(kCharsBox), "2");
  for (const char* names : {"10000", "100000"}) {
    SetText(app.Control(kCountBox), names);
    double click = 1e9, floor = 1e9;
    for (int round = 0; round < 3; ++round) {
      LARGE_INTEGER a, b;
      QueryPerformanceCounter(&a);
      ClickAndWait(app.Control(kGenerateButton));
      QueryPerformanceCounter(&b);
      click = std::min(click, Seconds(a, b));
      const std::wstring text = WideText(list);
      SetText(list, "");
      QueryPerformanceCounter(&a);
      SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
      QueryPerformanceCounter(&b);
      floor = std::min(floor, Seconds(a, b));
    }
    std::printf("generate %s names: %.3f s; one WM_SETTEXT of the same text: %.3f s\n", names,
                click, floor);

    // Remove duplicates on a list of that many lines with few repeats.
    SetText(app.Control(kCharsBox), "4");
    ClickAndWait(app.Control(kGenerateButton));
    SetText(app.Control(kCharsBox), "2");
    const std::wstring before = WideText(list);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    ClickAndWait(app.Control(kRemoveDuplicatesButton));
    QueryPerformanceCounter(&b);
    const double dedup = Seconds(a, b);
    const std::wstring after = WideText(list);
    SetText(list, "");
    QueryPerformanceCounter(&a);
    SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(after.c_str()));
    QueryPerformanceCounter(&b);
    std::printf("remove duplicates on %s lines: %.3f s (%zu of %zu characters kept); one WM_SETTEXT "
                "of the result: %.3f s\n", names, dedup, after.size(), before.size(), Seconds(a, b));
  }

  // A count typed by mistake: the list stops at its limit.
  SetText(app.Control(kCountBox), "100000000");
  LARGE_INTEGER a, b;
  QueryPerformanceCounter(&a);
  ClickAndWait(app.Control(kGenerateButton));
  QueryPerformanceCounter(&b);
  std::printf("generate 100000000 names: stopped at %zu characters after %.3f s\n",
              WideText(list).size(), Seconds(a, b));
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  app.WaitExit();
}

}  // namespace e2e
