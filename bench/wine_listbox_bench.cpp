// In one Windows process, on a list box made like the program's: filling it
// with N names of two characters one append per character (read the text
// back, caret to the end, scroll, replace the selection), against building
// the list in memory and one replacement, against one WM_SETTEXT alone.
// Usage (under Wine): bench_listbox.exe [names...]   default 10000 100000
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "namelist/char_draw.h"
#include "namelist/name_generation.h"
#include "platform/edit_box.h"
#include "platform/gbk.h"

namespace {

using namespace tessavoid;

double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return double(c.QuadPart) / double(f.QuadPart);
}

HWND MakeBox() {
  HWND parent = CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPEDWINDOW, 0, 0, 377, 308,
                                nullptr, nullptr, nullptr, nullptr);
  HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                             WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                             256, 10, 96, 248, parent, nullptr, nullptr, nullptr);
  SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
  return box;
}

std::string_view Draw() { return UnitAt(kDefaultCharacterSet, 1 + 2 * (std::rand() % 26)); }

// One append as the box's append operation does it.
void Append(HWND box, std::string_view gbk, std::wstring& scratch) {
  const int length = GetWindowTextLengthW(box);
  scratch.resize(static_cast<size_t>(length) + 1);
  GetWindowTextW(box, scratch.data(), length + 1);
  SendMessageW(box, EM_SETSEL, length, length);
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
  const std::wstring wide = win::ToWide(gbk);
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<long> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(_wtol(argv[i]));
  if (counts.empty()) counts = {10000, 100000};
  const double kBudget = 60.0;  // seconds for the append-per-character way
  for (long names : counts) {
    HWND box = MakeBox();

    std::srand(7);
    double start = Now();
    TextSink sink;
    for (long n = 0; n < names; ++n) {
      sink.Append(Draw());
      sink.Append(Draw());
      sink.Append("\r\n");
    }
    const std::wstring text = win::ToWide(sink.text());
    win::ReplaceAndShowEnd(box, text);
    const double one_pass = Now() - start;

    SetWindowTextW(box, L"");
    start = Now();
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    const double floor = Now() - start;

    SetWindowTextW(box, L"");
    std::srand(7);
    std::wstring scratch;
    start = Now();
    long done = 0;
    for (; done < names && Now() - start < kBudget; ++done) {
      Append(box, Draw(), scratch);
      Append(box, Draw(), scratch);
      Append(box, "\r\n", scratch);
    }
    const double appends = Now() - start;
    const bool same = done == names && win::ReadEditText(box) == win::ToGbk(text);

    std::printf("%ld names: in memory + one replacement %.3f s; one WM_SETTEXT %.3f s; ", names,
                one_pass, floor);
    if (done == names) {
      std::printf("one append per character %.3f s (same text: %s)\n", appends, same ? "yes" : "NO");
    } else {
      std::printf("one append per character: %ld names in %.0f s, stopped there\n", done, appends);
    }
    DestroyWindow(GetParent(box));
  }
  return 0;
}
