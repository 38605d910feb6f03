// Under Wine: a click of the generate button for 1,000, 10,000 and 40,000 names of
// two characters, timed from the driving process, against one WM_SETTEXT of
// the same text into the same box; and a click of the remove-duplicates
// button on as many names of four characters against one WM_SETTEXT of its
// result. Both counts stay below the list's limits, which bench-limits
// measures. Each side's best round is printed, and also the median of each
// round's floor against its own click: under a machine whose pace changes
// from one moment to the next, the best of either side is a matter of luck
// as much as of cost.
//
// The program's own box carries whatever that box costs, its subclasses
// and its parent's answers among them, so each click is also set against a
// second floor: one WM_SETTEXT of the same text into a plain box made like
// the program's list box in this process, on a thread of its own, with
// none of its subclasses.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/window_build.h"
#include "bench/wine_scenarios.h"
#include "platform/chinese_font.h"
#include "platform/dpi.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

size_t CountLines(const std::wstring& text) {
  size_t lines = 0;
  for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2)) {
    ++lines;
  }
  return lines;
}

// An edit box made like `like` (another process's), in this process: the
// same class, in the version of the common controls that the program's
// manifest asks for, the same styles, size and font (the program's control
// font, with the Chinese glyphs), and the same text limit, alone on a
// plain window of its own that is shown beside the program's without
// taking the activation; none of the program's subclasses, no skin. It
// lives on a thread of its own, so that a WM_SETTEXT reaches it as one
// reaches the program's box, sent to another thread that wakes to take it.
class PlainBox {
 public:
  PlainBox(const std::wstring& program, HWND like) : program_(program), like_(like) {
    made_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, &PlainBox::Run, this, 0, &thread_id_);
    if (thread_) WaitForSingleObject(made_, 20000);
    PaintPending();
  }
  ~PlainBox() {
    if (thread_) {
      PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
      WaitForSingleObject(thread_, 20000);
      CloseHandle(thread_);
    }
    CloseHandle(made_);
  }
  PlainBox(const PlainBox&) = delete;
  PlainBox& operator=(const PlainBox&) = delete;

  bool made() const { return box_ != nullptr; }

  // The module whose procedure the box's class has.
  std::wstring ClassModule() const {
    const auto proc = reinterpret_cast<LPCWSTR>(GetClassLongPtrW(box_, GCLP_WNDPROC));
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH] = L"?";
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           proc, &module)) {
      GetModuleFileNameW(module, path, MAX_PATH);
    }
    return path;
  }

  // The time of one WM_SETTEXT of `text`, once the box has painted what
  // came before, as the program's window has before each of its timings.
  double Set(const std::wstring& text) {
    PaintPending();
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    SendMessageW(box_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    QueryPerformanceCounter(&b);
    return SecondsBetween(a, b);
  }

 private:
  void PaintPending() {
    if (host_) e2e::PaintPending(host_);
  }

  static DWORD WINAPI Run(void* self) {
    static_cast<PlainBox*>(self)->Serve();
    return 0;
  }

  // The box's thread: makes it, then dispatches its messages until told to
  // end.
  void Serve() {
    // The program's manifest, as its own resource, brings the common
    // controls' version 6 and with it their edit class.
    ACTCTXW actctx = {};
    actctx.cbSize = sizeof actctx;
    actctx.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    actctx.lpSource = program_.c_str();
    actctx.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE context = CreateActCtxW(&actctx);
    ULONG_PTR cookie = 0;
    if (context != INVALID_HANDLE_VALUE) ActivateActCtx(context, &cookie);
    if (HMODULE controls = LoadLibraryW(L"comctl32.dll")) {
      using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
      const auto init = reinterpret_cast<Init>(
          reinterpret_cast<void*>(GetProcAddress(controls, "InitCommonControlsEx")));
      const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES};
      if (init) init(&classes);
    }
    RECT r;
    GetWindowRect(like_, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    WNDCLASSW cls = {};
    cls.lpfnWndProc = DefWindowProcW;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
    cls.lpszClassName = L"TessavoIDPlainBoxHost";
    RegisterClassW(&cls);
    // At the screen's top left, clear of the program's window, which opens
    // in its middle.
    const HWND host = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, cls.lpszClassName, L"",
                                      WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                      cls.hInstance, nullptr);
    const HWND box = CreateWindowExW(
        static_cast<DWORD>(GetWindowLongW(like_, GWL_EXSTYLE)), L"EDIT", L"",
        static_cast<DWORD>(GetWindowLongW(like_, GWL_STYLE)) | WS_VISIBLE, 0, 0, width, height,
        host, nullptr, cls.hInstance, nullptr);
    const UINT dpi = tessavoid::win::WindowDpi(GetAncestor(like_, GA_ROOT));
    tessavoid::win::ScopedFont font = tessavoid::MakeControlFont(dpi);
    SendMessageW(box, WM_SETFONT,
                 reinterpret_cast<WPARAM>(font ? font.get() : tessavoid::win::GuiFont()), FALSE);
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
    ShowWindow(host, SW_SHOWNOACTIVATE);
    host_ = host;
    box_ = box;
    SetEvent(made_);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    DestroyWindow(host);
    if (cookie) DeactivateActCtx(0, cookie);
    if (context != INVALID_HANDLE_VALUE) ReleaseActCtx(context);
  }

  const std::wstring program_;
  const HWND like_;
  HANDLE made_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD thread_id_ = 0;
  HWND host_ = nullptr;
  HWND box_ = nullptr;
};

// Times a click of `button` (sent, so it returns when the handler has),
// then one WM_SETTEXT of the list it left into the emptied list box; each
// starts once the window has painted what came before it. Then the same
// into the plain box, emptied and holding a list as long.
struct ClickTimes {
  double click, set, replace, plain, plain_replace;
  std::wstring text;
};

ClickTimes ClickAgainstSetText(HWND button, HWND list, PlainBox& plain) {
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
  plain.Set(L"");
  t.plain = plain.Set(t.text);
  t.plain_replace = plain.Set(t.text);
  return t;
}

// A floor of the rounds against their clicks: the best of each side, and
// the median of each round's floor against its own click.
struct Against {
  double click, floor, median;
  double best_ratio() const { return floor / click; }
};

Against Compare(const std::vector<ClickTimes>& rounds, double ClickTimes::*floor) {
  Against against{1e9, 1e9, 0};
  std::vector<double> ratios;
  for (const ClickTimes& t : rounds) {
    against.click = std::min(against.click, t.click);
    against.floor = std::min(against.floor, t.*floor);
    ratios.push_back(t.*floor / t.click);
  }
  against.median = Median(ratios);
  return against;
}

// The plain box's two floors against the clicks.
void PrintAgainstPlainBox(const std::vector<ClickTimes>& rounds) {
  const Against emptied = Compare(rounds, &ClickTimes::plain);
  const Against full = Compare(rounds, &ClickTimes::plain_replace);
  std::printf("  one WM_SETTEXT into a plain box, emptied: %.3f s; ratio %.2f, rounds' median %.2f; "
              "holding a list as long: %.3f s; ratio %.2f, rounds' median %.2f\n",
              emptied.floor, emptied.best_ratio(), emptied.median, full.floor, full.best_ratio(),
              full.median);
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
  PlainBox plain(context.exe, list);
  if (!plain.made()) return Check(false, "a plain box like the list box is made");
  std::printf("the plain box's class is of %ls\n", plain.ClassModule().c_str());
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
    std::vector<ClickTimes> rounds;
    size_t lines = 0, characters = 0;
    for (int round = 0; round < size.rounds; ++round) {
      ClickTimes t = ClickAgainstSetText(app.Control(ids::kGenerateButton), list, plain);
      lines = CountLines(t.text);
      characters = t.text.size();
      t.text.clear();
      rounds.push_back(std::move(t));
    }
    // Each round's floor against its own click, which the machine's pace of
    // the moment slows or speeds alike, beside the best rounds.
    const Against emptied = Compare(rounds, &ClickTimes::set);
    const Against full = Compare(rounds, &ClickTimes::replace);
    std::printf("generate %s names: %zu lines, %zu characters, best of %d: %.3f s; one "
                "WM_SETTEXT of the same text: %.3f s; ratio %.2f\n",
                names, lines, characters, size.rounds, emptied.click, emptied.floor,
                emptied.best_ratio());
    std::printf("  the same WM_SETTEXT into the box holding a list as long: %.3f s; ratio %.2f\n",
                full.floor, full.best_ratio());
    std::printf("  each round's floor against its own click, median of %d rounds: %.2f\n",
                size.rounds, emptied.median);
    std::printf("  the same into the box holding a list as long: %.2f\n", full.median);
    PrintAgainstPlainBox(rounds);
    PrintWhereTheRestGoes(app.Control(ids::kGenerateButton), app.Control(ids::kCountBox), list,
                          WideText(list), names, size.rounds);

    // Remove duplicates on a list of that many lines with few repeats.
    const int dedup_rounds = std::max(3, size.rounds / 3);
    std::vector<ClickTimes> dedups;
    size_t before_lines = 0, kept = 0;
    for (int round = 0; round < dedup_rounds; ++round) {
      SetText(app.Control(ids::kCharsBox), "4");
      ClickAndWait(app.Control(ids::kGenerateButton));
      before_lines = CountLines(WideText(list));
      ClickTimes t =
          ClickAgainstSetText(app.Control(ids::kRemoveDuplicatesButton), list, plain);
      kept = CountLines(t.text);
      t.text.clear();
      dedups.push_back(std::move(t));
    }
    SetText(app.Control(ids::kCharsBox), "2");
    const Against result = Compare(dedups, &ClickTimes::set);
    const Against holding = Compare(dedups, &ClickTimes::replace);
    std::printf("remove duplicates on %zu lines of 4 characters: %zu lines kept, best of %d: %.3f s; "
                "one WM_SETTEXT of the result: %.3f s; ratio %.2f, rounds' median %.2f\n",
                before_lines, kept, dedup_rounds, result.click, result.floor, result.best_ratio(),
                result.median);
    std::printf("  the same WM_SETTEXT into the box holding the result: %.3f s; ratio %.2f, "
                "rounds' median %.2f\n",
                holding.floor, holding.best_ratio(), holding.median);
    PrintAgainstPlainBox(dedups);
    std::fflush(stdout);
  }

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  app.WaitExit();
}

}  // namespace e2e
