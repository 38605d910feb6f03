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
  HWND list = app.Control(编辑框生成列表);
  SetText(app.Control(编辑框字数), "2");
  for (const char* names : {"10000", "100000"}) {
    SetText(app.Control(编辑框个数), names);
    double click = 1e9, floor = 1e9;
    for (int round = 0; round < 3; ++round) {
      LARGE_INTEGER a, b;
      QueryPerformanceCounter(&a);
      ClickAndWait(app.Control(按钮1));
      QueryPerformanceCounter(&b);
      click = std::min(click, Seconds(a, b));
      const std::wstring text = WideText(list);
      SetText(list, "");
      QueryPerformanceCounter(&a);
      SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
      QueryPerformanceCounter(&b);
      floor = std::min(floor, Seconds(a, b));
    }
    std::printf("click of %s names: %.3f s; one WM_SETTEXT of the same text: %.3f s\n", names,
                click, floor);
  }
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  app.WaitExit();
}

}  // namespace e2e
