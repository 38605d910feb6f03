// In one Windows process, on a list box made like the program's: filling it
// with N names of two characters one append per character (read the text
// back, caret to the end, scroll, replace the selection), against building
// the list in memory and one replacement, against one WM_SETTEXT alone.
// Usage (under Wine): bench_listbox.exe [names...]   default 10000 100000
//
// With `model [HEX [LONGEST]]`: what one WM_SETTEXT costs per line, for
// lines of 0 to 16,000 (or LONGEST) characters, drawn from the built-in set
// or all the character U+HEX, and the show-cost model (namelist/list_budget.h)
// fitted to it: per line of n > 0 characters a + b * n + c * n^2, the
// fit minimising the relative error, with the model's figures beside and
// the ratio measured / model (at most 1 where the model bounds the cost).
// Usage: bench_listbox.exe model
#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/clock.h"
#include "namelist/char_draw.h"
#include "namelist/list_budget.h"
#include "namelist/name_generation.h"
#include "platform/chinese_font.h"
#include "platform/edit_box.h"
#include "platform/gbk.h"

namespace {

using namespace tessavoid;

HWND MakeBox() {
  HWND parent = CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPEDWINDOW, 0, 0, 377, 308,
                                nullptr, nullptr, nullptr, nullptr);
  HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                             WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                             256, 10, 96, 248, parent, nullptr, nullptr, nullptr);
  SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(win::GuiFont()), 0);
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

// Seconds for one WM_SETTEXT of `lines` lines of `chars` characters each
// into an emptied box, best of `rounds`: characters drawn from the built-in
// set, or all `only` where that is given.
double SetTextSeconds(HWND box, long lines, long chars, int rounds, wchar_t only) {
  std::string gbk;
  for (long l = 0; l < lines; ++l) {
    for (long c = 0; c < chars; ++c) gbk += Draw();
    gbk += "\r\n";
  }
  std::wstring text = win::ToWide(gbk);
  if (only) {
    for (wchar_t& c : text) {
      if (c != L'\r' && c != L'\n') c = only;
    }
  }
  double best = 1e9;
  for (int r = 0; r < rounds; ++r) {
    SetWindowTextW(box, L"");
    const double start = Now();
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    best = std::min(best, Now() - start);
  }
  return best;
}

// The font the box draws in, as the screen's font mapper gives it.
void PrintFont(HWND box) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0));
  LOGFONTW asked = {};
  GetObjectW(font, sizeof asked, &asked);
  HDC dc = GetDC(box);
  const HGDIOBJ old = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  SIZE wide = {};
  GetTextExtentPoint32W(dc, L"\x840C", 1, &wide);
  SelectObject(dc, old);
  ReleaseDC(box, dc);
  // The face as UTF-8: the C runtime prints no other character of %ls.
  char given[3 * LF_FACESIZE] = {};
  WideCharToMultiByte(CP_UTF8, 0, face, -1, given, sizeof given, nullptr, nullptr);
  std::printf("font: asked %ls, charset %d, height %ld; given %s, charset %d, height %ld, "
              "U+840C %ld pixels wide\n",
              asked.lfFaceName, asked.lfCharSet, static_cast<long>(asked.lfHeight), given,
              metrics.tmCharSet, static_cast<long>(metrics.tmHeight), static_cast<long>(wide.cx));
}

// One WM_SETTEXT of `names` names of two characters, as it is and with the
// box's redrawing turned off around it, best of 3 each.
int MeasureRedraw(long names) {
  HWND box = MakeBox();
  ShowWindow(GetParent(box), SW_SHOW);
  const double plain = SetTextSeconds(box, names, 2, 3, 0);
  SendMessageW(box, WM_SETREDRAW, FALSE, 0);
  const double quiet = SetTextSeconds(box, names, 2, 3, 0);
  SendMessageW(box, WM_SETREDRAW, TRUE, 0);
  std::printf("%ld names: one WM_SETTEXT %.3f s; with redrawing off %.3f s (ratio %.2f)\n", names,
              plain, quiet, quiet / plain);
  DestroyWindow(GetParent(box));
  return 0;
}

// The widest characters of GBK in the box's font, and the ideographic
// space beside them.
int PrintWidest() {
  HWND box = MakeBox();
  PrintFont(box);
  HDC dc = GetDC(box);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
  std::vector<std::pair<long, wchar_t>> widths;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const char gbk[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::wstring wide = win::ToWide(std::string_view(gbk, 2));
      if (wide.size() != 1) continue;
      SIZE size = {};
      GetTextExtentPoint32W(dc, wide.c_str(), 1, &size);
      widths.push_back({size.cx, wide[0]});
    }
  }
  SelectObject(dc, old);
  ReleaseDC(box, dc);
  std::sort(widths.begin(), widths.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::map<long, long> counts;
  for (const auto& w : widths) ++counts[w.first];
  std::printf("%zu characters of GBK; pixels wide: characters\n", widths.size());
  for (auto it = counts.rbegin(); it != counts.rend(); ++it) std::printf("  %ld: %ld\n", it->first, it->second);
  std::printf("widest:");
  for (size_t i = 0; i < widths.size() && i < 12; ++i) {
    std::printf(" U+%04X (%ld)", static_cast<unsigned>(widths[i].second), widths[i].first);
  }
  std::printf("\n");
  DestroyWindow(GetParent(box));
  return 0;
}

int MeasureModel(wchar_t only, long longest) {
  HWND box = MakeBox();
  PrintFont(box);
  if (only) std::printf("every character U+%04X\n", static_cast<unsigned>(only));
  std::srand(7);
  const struct {
    long chars, lines;
  } kCases[] = {{0, 100000}, {2, 20000}, {4, 10000}, {10, 5000}, {40, 2000}, {100, 1000},
                {400, 200},  {1000, 50}, {4000, 4},   {10000, 1}, {16000, 1}};
  std::vector<double> n, y;  // per line, in nanoseconds
  double empty = 0;
  std::printf("%8s %8s %12s %14s %8s\n", "chars", "lines", "us per line", "model (us)", "ratio");
  for (const auto& c : kCases) {
    if (c.chars > longest) break;
    const double ns = SetTextSeconds(box, c.lines, c.chars, c.lines > 1 ? 3 : 1, only) * 1e9 / c.lines;
    const double k = static_cast<double>(c.chars);
    // The model's figure for one such line, as the list's budget counts it.
    ListBudget budget(ListLimits::None());
    const std::string unit = only ? win::ToGbk(std::wstring(1, only)) : std::string("\xC3\xC8");
    for (long i = 0; i < c.chars; ++i) budget.Take(unit);
    budget.Take("\r\n");
    const double model = static_cast<double>(budget.show_cost());
    std::printf("%8ld %8ld %12.1f %14.1f %8.2f\n", c.chars, c.lines, ns / 1000, model / 1000,
                ns / model);
    std::fflush(stdout);
    if (c.chars == 0) {
      empty = ns;
    } else {
      n.push_back(k);
      y.push_back(ns);
    }
  }
  // Least squares of (a + b n + c n^2 - y) / y: the normal equations of
  // the rows (1, n, n^2) / y against 1.
  double m[3][4] = {};
  for (size_t i = 0; i < n.size(); ++i) {
    const double row[3] = {1 / y[i], n[i] / y[i], n[i] * n[i] / y[i]};
    for (int r = 0; r < 3; ++r) {
      for (int col = 0; col < 3; ++col) m[r][col] += row[r] * row[col];
      m[r][3] += row[r];
    }
  }
  for (int p = 0; p < 3; ++p) {
    for (int r = 0; r < 3; ++r) {
      if (r == p) continue;
      const double f = m[r][p] / m[p][p];
      for (int col = 0; col < 4; ++col) m[r][col] -= f * m[p][col];
    }
  }
  std::printf("fitted: empty line %.0f ns; a %.0f ns + b %.1f ns * n + c %.4f ns * n^2\n", empty,
              m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]);
  DestroyWindow(GetParent(box));
  return 0;
}

// What the box holds after one WM_SETTEXT of `lines` lines of `chars`
// characters: its text's length and line count against what was set.
int MeasureHeld(const std::vector<long>& lines, long chars) {
  std::printf("%8s %8s %12s %12s %10s %10s %8s\n", "lines", "chars", "set length", "held length",
              "held lines", "seconds", "whole");
  for (long count : lines) {
    HWND box = MakeBox();
    std::wstring text;
    for (long l = 0; l < count; ++l) {
      for (long c = 0; c < chars; ++c) text += L'\x840C';
      text += L"\r\n";
    }
    const double start = Now();
    const LRESULT set = SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    const double seconds = Now() - start;
    const LRESULT held = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
    const LRESULT held_lines = SendMessageW(box, EM_GETLINECOUNT, 0, 0);
    std::printf("%8ld %8ld %12zu %12ld %10ld %10.3f %8s\n", count, chars, text.size(),
                static_cast<long>(held), static_cast<long>(held_lines), seconds,
                set && static_cast<size_t>(held) == text.size() ? "yes" : "NO");
    std::fflush(stdout);
    DestroyWindow(GetParent(box));
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc >= 2 && std::wstring(argv[1]) == L"model") {
    return MeasureModel(argc >= 3 ? static_cast<wchar_t>(wcstoul(argv[2], nullptr, 16)) : 0,
                        argc >= 4 ? _wtol(argv[3]) : 16000);
  }
  if (argc == 2 && std::wstring(argv[1]) == L"widest") return PrintWidest();
  if (argc == 2 && std::wstring(argv[1]) == L"redraw") return MeasureRedraw(20000);
  if (argc >= 3 && std::wstring(argv[1]) == L"held") {
    std::vector<long> lines;
    for (int i = 3; i < argc; ++i) lines.push_back(_wtol(argv[i]));
    return MeasureHeld(lines, _wtol(argv[2]));
  }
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
