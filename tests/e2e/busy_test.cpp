// Long work shows itself: while a click, 去重复 or a paste puts a long text
// into its box in pieces, the pointer on the screen is the wait pointer,
// wherever it goes over the window and whatever a control is asked, and the
// window never counts as hung; a window moved over it leaves nothing behind.
// A click that another process sends meanwhile runs after it.
//
// Under Wine a process that asks for the pointer gets its own, so the
// pointer is read off the X server by the host's pointer-watch, which keeps
// it in a file that the scenario's first argument names, and it is held
// against the pointers as Wine shows them over a plain window of the
// driver's own.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "scenarios.h"
#include "wine_harness/harness.h"
#include "wine_harness/screen.h"

namespace e2e {

namespace {

// The pointer on the screen: its hot spot, size and image, as pointer-watch
// writes them after the number of the change.
std::string PointerLook(const std::wstring& file) {
  const tessavoid::win::ScopedHandle in(
      CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, 0, nullptr));
  if (!in) return "(no pointer file)";
  char line[256] = {};
  DWORD got = 0;
  ReadFile(in.get(), line, sizeof line - 1, &got, nullptr);
  std::string text(line, got);
  const size_t space = text.find(' ');
  const size_t end = text.find('\n');
  if (space == std::string::npos || end == std::string::npos || end < space) return "(torn)";
  return text.substr(space + 1, end - space - 1);
}

const wchar_t* g_plain_cursor = IDC_ARROW;

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETCURSOR) {
    SetCursor(LoadCursorW(nullptr, g_plain_cursor));
    return TRUE;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void Pump(DWORD ms) {
  const DWORD start = GetTickCount();
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(10);
  } while (GetTickCount() - start < ms);
}

// The pointer as Wine shows `cursor` over a plain window of this process,
// read once it has stood still for a while.
std::string LookOfCursor(const wchar_t* cursor, const std::wstring& file) {
  static const ATOM kind = [] {
    WNDCLASSW c = {};
    c.lpfnWndProc = PlainProc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    c.lpszClassName = L"e2e-plain-pointer";
    return RegisterClassW(&c);
  }();
  g_plain_cursor = cursor;
  HWND plain = CreateWindowExW(0, MAKEINTATOM(kind), L"", WS_POPUP | WS_VISIBLE, 20, 20, 160, 120,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetCursorPos(90, 70);
  Pump(100);
  SetCursorPos(100, 80);
  std::string look = PointerLook(file), last;
  for (int still = 0, i = 0; still < 5 && i < 100; ++i) {
    Pump(60);
    last = look;
    look = PointerLook(file);
    still = look == last ? still + 1 : 0;
  }
  DestroyWindow(plain);
  Pump(50);
  return look;
}

// A control and the middle of it on the screen.
struct Spot {
  HWND control;
  POINT at;
};

Spot SpotOf(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  return {control, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}};
}

// What was seen while the window worked, sampled every 50 ms.
struct Watched {
  double seconds = 0;        // until it was done or showed its message
  size_t samples = 0;
  size_t hung = 0;           // samples with IsHungAppWindow TRUE
  size_t pointer_samples = 0;  // those well inside the work
  size_t not_waiting = 0;      // of them, with another pointer than `wait`
  std::string first_other;
  HWND message = nullptr;
  int red_before = -1;  // red pixels in the middle of the window, before
  int red_shown = -1;   // while a red window covered it
  int red_left = -1;    // and a second and a half after that went
};

// Pixels of `area` on the screen that are the red of the covering window.
int RedPixels(const RECT& area) {
  const Picture picture = Capture(area);
  int red = 0;
  // The picture's pixels are 0xRRGGBB.
  for (DWORD pixel : picture.pixels) red += Distance(pixel & 0xFFFFFF, 0xFF0000) < 40 ? 1 : 0;
  return red;
}

// A red window of this process over the middle of `under`.
HWND CoverWithRed(HWND under) {
  static const ATOM kind = [] {
    WNDCLASSW c = {};
    c.lpfnWndProc = DefWindowProcW;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hbrBackground = CreateSolidBrush(RGB(255, 0, 0));
    c.lpszClassName = L"e2e-red-cover";
    return RegisterClassW(&c);
  }();
  RECT r;
  GetWindowRect(under, &r);
  return CreateWindowExW(WS_EX_TOPMOST, MAKEINTATOM(kind), L"", WS_POPUP | WS_VISIBLE,
                         r.left + 40, r.top + 60, r.right - r.left - 80, r.bottom - r.top - 120,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

RECT MiddleOf(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {r.left + 40, r.top + 60, r.right - 40, r.bottom - 60};
}

// Samples the window until it has handled what `sender` sent, or has opened
// its message box, moving the pointer from one control to the next every
// 250 ms and asking that control for its pointer, as the move does once
// the window takes it (WM_SETCURSOR). The pointer is judged on the samples
// from half a second after the start to half a second before the end:
// pointer-watch sees a change a moment after it, and the pointer is the
// box's own again before the message shows; and not while a red window
// covers the window, when it is that window's.
// With `again`, that button is clicked from outside once, a second into it.
// A second into it a red window of the driver covers the middle of the
// window for a third of a second; the window is looked at while it is
// there and a second and a half after it went.
Watched WatchWork(App& app, HANDLE sender, const std::vector<Spot>& spots,
                  const std::wstring& file, const std::string& wait, HWND again) {
  struct Sample {
    double at;
    std::string look;
    bool covered;  // the pointer was over the red window, or just after
  };
  std::vector<Sample> looks;
  Watched w;
  LARGE_INTEGER start, now;
  QueryPerformanceCounter(&start);
  size_t spot = 0;
  double moved = 0, covered = 0, uncovered = 0;
  HWND cover = nullptr;
  RECT area = {};
  for (;;) {
    QueryPerformanceCounter(&now);
    const double at = SecondsBetween(start, now);
    if (WaitForSingleObject(sender, 0) == WAIT_OBJECT_0) break;
    if ((w.message = app.WaitMessageBox("信息：", 0))) break;
    ++w.samples;
    if (IsHungAppWindow(app.window())) ++w.hung;
    looks.push_back({at, PointerLook(file), cover != nullptr || (uncovered > 0 && at - uncovered < 0.3)});
    if (again && at >= 1.0) {
      SendNotifyMessageW(again, BM_CLICK, 0, 0);
      again = nullptr;
    }
    if (w.red_before < 0) w.red_before = RedPixels(MiddleOf(app.window()));
    if (!cover && w.red_shown < 0 && at >= 1.0) {
      cover = CoverWithRed(app.window());
      covered = at;
    }
    if (cover && at - covered >= 0.33) {
      area = MiddleOf(app.window());
      w.red_shown = RedPixels(area);
      DestroyWindow(cover);
      cover = nullptr;
      uncovered = at;
    }
    if (w.red_shown >= 0 && w.red_left < 0 && at - uncovered >= 1.5) w.red_left = RedPixels(area);
    Pump(0);
    if (at - moved >= 0.25) {
      spot = (spot + 1) % spots.size();
      const Spot& to = spots[spot];
      SetCursorPos(to.at.x, to.at.y);
      SendNotifyMessageW(to.control, WM_SETCURSOR, reinterpret_cast<WPARAM>(to.control),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      moved = at;
    }
    Sleep(50);
  }
  if (cover) DestroyWindow(cover);
  QueryPerformanceCounter(&now);
  w.seconds = SecondsBetween(start, now);
  for (const Sample& s : looks) {
    if (s.at < 0.5 || s.at > w.seconds - 0.5 || s.covered) continue;
    ++w.pointer_samples;
    if (s.look != wait) {
      if (!w.not_waiting++) w.first_other = s.look + " at " + std::to_string(s.at) + " s";
    }
  }
  return w;
}

}  // namespace

void BusyScenario(const Context& context) {
  if (!CHECK_EQ(context.args.size(), 1, "the pointer file is given")) return;
  const std::wstring& file = context.args[0];
  // The pointers as Wine shows them; the wait pointer must be told from
  // the others, and pointer-watch must see them change.
  const std::string wait = LookOfCursor(IDC_WAIT, file);
  const std::string beam = LookOfCursor(IDC_IBEAM, file);
  const std::string arrow = LookOfCursor(IDC_ARROW, file);
  std::printf("pointers: wait %s, I-beam %s, arrow %s\n", wait.c_str(), beam.c_str(), arrow.c_str());
  CHECK_NE(wait, beam, "the wait pointer is not the I-beam");
  CHECK_NE(wait, arrow, "the wait pointer is not the arrow");
  CHECK_NE(beam, arrow, "the pointer on the screen follows the window under it");

  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  const HWND list = app.Control(ids::kNameList);
  const std::vector<Spot> spots = {
      SpotOf(list), SpotOf(app.Control(ids::kCharacterSetBox)),
      SpotOf(app.Control(ids::kGenerateButton)), SpotOf(app.Control(ids::kCountBox)),
      SpotOf(app.Control(ids::kRemoveDuplicatesButton))};
  auto over_list = [&] {
    const POINT at = spots[0].at;
    SetCursorPos(at.x + 3, at.y);
    Settle(app.window(), 100);
    SetCursorPos(at.x, at.y);
    Settle(app.window(), 300);
    return PointerLook(file);
  };
  CHECK_EQ(over_list(), beam, "before: the list box shows its I-beam");

  struct Case {
    const char* name;
    HANDLE (*start)(App& app);
    bool click_again;  // the same button is clicked from outside meanwhile
  } cases[] = {
      // A list that its box lays out slowly, cut by the clock: characters
      // of GBK's user-defined area, which no font draws (U+E000 and U+E001).
      {"a generate click", [](App& a) {
         SetText(a.Control(ids::kCountBox), "2147483647");
         SetText(a.Control(ids::kCharsBox), "40");
         SetWideText(a.Control(ids::kCharacterSetBox), L"\uE000\uE001");
         return SendFromThread(a.Control(ids::kGenerateButton), BM_CLICK);
       }, true},
      // Long lines of digits, each followed by a short line that comes
      // again: every second line goes, one by one, and the box lays out
      // again what follows each, so the clock cuts the work.
      {"去重复", [](App& a) {
         std::mt19937 random(7);
         std::wstring text;
         for (int i = 0; i < 1'500; ++i) {
           for (int d = 0; d < 500; ++d) text += static_cast<wchar_t>(L'0' + random() % 10);
           text += L"\r\n0\r\n";
         }
         SetWideText(a.Control(ids::kNameList), text);
         return SendFromThread(a.Control(ids::kRemoveDuplicatesButton), BM_CLICK);
       }, false},
      // Lines of such characters pasted into the emptied list box.
      {"a paste", [](App& a) {
         std::wstring lines;
         for (int i = 0; i < 20'000; ++i) lines += std::wstring(40, i % 2 ? L'\uE000' : L'\uE001') + L"\r\n";
         PutOnClipboard(lines);
         const HWND box = a.Control(ids::kNameList);
         SetWideText(box, L"");
         SendMessageW(box, EM_EMPTYUNDOBUFFER, 0, 0);
         return SendFromThread(box, WM_PASTE);
       }, false},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.name) + ": ";
    over_list();
    const HANDLE sender = c.start(app);
    const Watched w = WatchWork(app, sender, spots, file, wait,
                                c.click_again ? app.Control(ids::kGenerateButton) : nullptr);
    std::printf("%s%.1f s, %zu samples, %zu of them hung, %zu of the pointer, %zu not waiting; "
                "%zu units in the list\n",
                what.c_str(), w.seconds, w.samples, w.hung, w.pointer_samples, w.not_waiting,
                WideText(list).size());
    std::fflush(stdout);
    CHECK_EQ(w.hung, 0, what + "the window never counts as hung");
    CHECK_GE(w.pointer_samples, 10, what + "the work lasts long enough to watch");
    CHECK_EQ(w.not_waiting, 0, what + "the pointer is the wait pointer throughout (first other: " +
                                   w.first_other + ")");
    CHECK_GT(w.red_shown, 1000, what + "a red window covered the window");
    CHECK_GE(w.red_left, 0, what + "the work lasted until the look after the red window went");
    CHECK_EQ(w.red_left, w.red_before, what + "once it went, nothing of it was left on the window");
    if (c.click_again) {
      // The click sent meanwhile runs once the first is done, message
      // included, and makes a list of its own: whole names only, as many as
      // its message says. Run inside the first, it would put its list in
      // where the first was putting its own.
      if (w.message) {
        PressOk(w.message);
        WaitFor([&] { return !IsWindow(w.message); });
      }
      HWND second = app.WaitMessageBox("信息：", 60000);
      CHECK_TRUE(second != nullptr, what + "the click sent meanwhile runs after it");
      const std::wstring told = second ? MessageBoxWideText(second) : L"";
      CloseNoticeAndJoin(second, sender);
      const std::vector<std::wstring> names = Lines(WideText(list));
      size_t whole = 0;
      for (const std::wstring& name : names) whole += name.size() == 40 ? 1 : 0;
      CHECK_GT(names.size(), 0, what + "then the list holds names");
      CHECK_EQ(whole, names.size(), what + "then the list holds whole names only");
      CHECK_EQ(told, L"列表已达上限，只生成了前 " + std::to_wstring(names.size()) + L" 个名字。",
               what + "and as many as its message says");
    } else {
      CloseNoticeAndJoin(w.message, sender);
    }
    CHECK_EQ(over_list(), beam, what + "after it, the list box shows its I-beam again");
  }

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "exit code 0");
}

}  // namespace e2e
