// Under Wine: a paste of one line of 14,000 and of 500,000 characters (of
// the built-in set, digits, or U+2030) into the set box, the list box and a
// count box of the program, WM_PASTE sent
// to the box as Ctrl+V makes it, timed from the driving process until the
// window takes input again (the paste has ended, or its message box that
// tells of the cut is up); against one WM_SETTEXT of the text the box then
// held, into the same box emptied, with the ratio WM_SETTEXT / paste.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "harness.h"
#include "scenarios.h"

namespace e2e {

namespace {

// One line of `chars` characters drawn from `kSet`.
std::wstring Line(const std::wstring& kSet, size_t chars) {
  std::wstring line;
  line.reserve(chars);
  for (size_t i = 0; i < chars; ++i) line += kSet[static_cast<size_t>(std::rand()) % kSet.size()];
  return line;
}

}  // namespace

void BenchPasteScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  std::srand(7);
  const struct {
    const char* name;
    int id;
  } boxes[] = {{"set", ids::kCharacterSetBox}, {"list", ids::kNameList}, {"count", ids::kCountBox}};
  const struct {
    const char* name;
    std::wstring set;
  } kinds[] = {{"set", L"萌月天神儿璇梅媚夜汪凝紫玲雪女恋魂淡晶婧女铃可心馨欣"},
               {"digits", L"0123456789"},
               {"U+2030", L"\u2030"}};
  std::printf("%-6s %-6s %8s %8s %5s %11s %11s %7s\n", "box", "text", "pasted", "kept", "told",
              "paste", "WM_SETTEXT", "ratio");
  for (const auto& kind : kinds) for (const size_t chars : {size_t{14'000}, size_t{500'000}}) {
    const std::wstring line = Line(kind.set, chars);
    for (const auto& b : boxes) {
      HWND box = app.Control(b.id);
      SetWideText(box, L"");
      if (!PutOnClipboard(line)) return Check(false, "the clipboard takes the text");
      LARGE_INTEGER a, z;
      QueryPerformanceCounter(&a);
      HANDLE paste = SendFromThread(box, WM_PASTE);
      const HWND message = WaitHandledOrNotice(app, paste);
      QueryPerformanceCounter(&z);
      const double pasted = SecondsBetween(a, z);
      CloseNoticeAndJoin(message, paste);
      const std::wstring held = WideText(box);
      SetWideText(box, L"");
      QueryPerformanceCounter(&a);
      SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(held.c_str()));
      QueryPerformanceCounter(&z);
      const double set = SecondsBetween(a, z);
      std::printf("%-6s %-6s %8zu %8zu %5s %9.3f s %9.3f s %7.2f\n", b.name, kind.name,
                  line.size(), held.size(), message ? "yes" : "no", pasted, set, set / pasted);
      std::fflush(stdout);
      SetWideText(box, L"");
    }
  }
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  app.WaitExit();
}

}  // namespace e2e
