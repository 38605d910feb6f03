// In one Windows process, on boxes made like the program's edit boxes (a
// count box, the set box and the list box, with the program's styles, font
// and common controls): what showing one line of n characters costs, by one
// WM_SETTEXT into the emptied box and by one WM_PASTE of the same line,
// beside the paste model of namelist/paste_budget.h for that box (the list's
// model with the square scaled to the box's rows for the multi-line boxes,
// the single-line model for the count box) and the ratio measured / model,
// the larger of the two times taken (at most 1 where the model bounds the
// cost).
// Usage (under Wine): bench_editbox.exe [digits]
//   digits: lines of the digits 0-9, which the boxes lay out as one word,
//   in the count box only and at lengths up to 64,000.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "bench/clock.h"
#include "fill/paste_model.h"
#include "namelist/paste_budget.h"
#include "platform/chinese_font.h"
#include "platform/clipboard.h"
#include "platform/edit_rows.h"

namespace {

using namespace tessavoid;

struct BoxSpec {
  const char* name;
  bool multi_line;
  int left, top, width, height;
};

HWND MakeBox(HWND parent, const BoxSpec& shape) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT |
                      (shape.multi_line ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN
                                       : ES_AUTOHSCROLL);
  HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, shape.left, shape.top,
                             shape.width, shape.height, parent, nullptr, nullptr, nullptr);
  SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(win::GuiFont()), 0);
  SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
  return box;
}

bool g_digits = false;

std::wstring Line(size_t chars) {
  static const std::wstring kIdeographs = L"萌月天神儿璇梅媚夜汪凝紫玲雪女恋魂淡晶婧女铃可心馨欣";
  static const std::wstring kDigits = L"0123456789";
  const std::wstring& kSet = g_digits ? kDigits : kIdeographs;
  std::wstring line;
  for (size_t i = 0; i < chars; ++i) line += kSet[static_cast<size_t>(std::rand()) % kSet.size()];
  return line;
}

// Best of `rounds` of one WM_SETTEXT and of one WM_PASTE of `line` into the
// emptied box.
void Measure(HWND box, const std::wstring& line, int rounds, double& set, double& paste) {
  set = paste = 1e9;
  {
    win::Clipboard clipboard(box);
    clipboard.Empty();
    clipboard.PutUnicodeText(line);
  }
  for (int r = 0; r < rounds; ++r) {
    SetWindowTextW(box, L"");
    double start = Now();
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(line.c_str()));
    set = std::min(set, Now() - start);
    SetWindowTextW(box, L"");
    start = Now();
    SendMessageW(box, WM_PASTE, 0, 0);
    paste = std::min(paste, Now() - start);
  }
  SetWindowTextW(box, L"");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  g_digits = argc > 1 && std::wcscmp(argv[1], L"digits") == 0;
  InitCommonControls();
  std::srand(7);
  HWND parent = CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPEDWINDOW, 0, 0, 377, 308,
                                nullptr, nullptr, nullptr, nullptr);
  const BoxSpec shapes[] = {{"count", false, 176, 56, 48, 22},
                           {"set", true, 32, 8, 88, 248},
                           {"list", true, 256, 10, 96, 248}};
  const std::vector<size_t> single_lengths =
      g_digits ? std::vector<size_t>{1000, 4000, 8000, 16000, 32000, 64000}
               : std::vector<size_t>{1000, 2500, 2800, 4000, 16000, 64000, 250000, 500000};
  const std::vector<size_t> multi_lengths = {1000, 4000, 10000, 16000};
  std::printf("%-6s %4s %8s %12s %12s %12s %7s\n", "box", "row", "chars", "WM_SETTEXT",
              "WM_PASTE", "model", "ratio");
  for (const BoxSpec& shape : shapes) {
    if (g_digits && shape.multi_line) continue;
    HWND box = MakeBox(parent, shape);
    const BoxShape kind = win::ShapeOfBox(box);
    double ignored_set = 0, ignored_paste = 0;
    Measure(box, Line(1000), 1, ignored_set, ignored_paste);  // glyphs and clipboard warmed up
    for (const size_t chars : shape.multi_line ? multi_lengths : single_lengths) {
      double set = 0, paste = 0;
      Measure(box, Line(chars), chars <= 16000 && !shape.multi_line ? 3 : 1, set, paste);
      const double measured = std::max(set, paste);
      const double model =
          static_cast<double>(ShowLineCost(kind, chars, true, g_digits ? chars : 0)) / 1e9;
      std::printf("%-6s %4u %8zu %10.3f s %10.3f s %10.3f s %7.2f\n", shape.name,
                  shape.multi_line ? kind.row_chars : 0u, chars, set, paste, model,
                  measured / model);
      std::fflush(stdout);
    }
    DestroyWindow(box);
  }
  DestroyWindow(parent);
  return 0;
}
