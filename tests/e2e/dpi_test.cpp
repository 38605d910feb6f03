// The window at a display scale: with the prefix set to a dpi, the window
// and every control stand where the 96-dpi table puts them, scaled; every
// label's and button's text fits its control in the control's own font; the
// skin's message box comes out at the same scale; the tool still generates,
// copies and closes. A move to a monitor of another scale (the message that
// Windows sends then) lays everything out again and keeps what the boxes
// hold.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "expected_layout.h"
#include "platform/chinese_font.h"
#include "platform/dpi.h"
#include "platform/library.h"
#include "platform/scoped_win.h"
#include "scenarios.h"
#include "text_ink.h"
#include "wine_harness/harness.h"
#include "wine_harness/screen.h"

namespace e2e {

namespace {

using tessavoid::ControlKind;
using tessavoid::win::ScopedFont;
using tessavoid::win::ScopedHandle;
using tessavoid::win::ScopedSelect;
using tessavoid::win::ScopedWindowDc;

// The margin that the skin keeps around a button's caption, at 96 dpi: a
// caption wider than the rest of the button wraps.
constexpr int kButtonMarginX = 3, kButtonMarginY = 2;

std::string At(UINT dpi) { return " at " + std::to_string(dpi) + " dpi"; }

std::string Describe(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, " (%ld,%ld %ldx%ld)", r.left, r.top, r.right - r.left,
                r.bottom - r.top);
  return text;
}

bool Near(long got, long want) { return got >= want - 1 && got <= want + 1; }

bool NearRect(const RECT& r, int left, int top, int width, int height) {
  return Near(r.left, left) && Near(r.top, top) && Near(r.right - r.left, width) &&
         Near(r.bottom - r.top, height);
}

RECT RectInClient(HWND main, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The font the controls must have at `dpi`: this prefix's default GUI font,
// made for the screen's dpi, at the same face and point size, in a
// character set with the Chinese glyphs where it has none.
ScopedFont ExpectedFont(UINT dpi) {
  LOGFONTW font = {};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  font = tessavoid::win::WithChineseGlyphs(font);
  const int screen = static_cast<int>(tessavoid::win::ScreenDpi());
  font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), screen);
  font.lfWidth = MulDiv(font.lfWidth, static_cast<int>(dpi), screen);
  return ScopedFont(CreateFontIndirectW(&font));
}

// A control's font is a handle of the program's process, which this one
// can neither read nor even get (Wine answers WM_GETFONT from another
// process with null). So the test builds the font that the controls must
// have and shows that it is theirs from how they lay out and draw text:
// an edit box places its characters (EM_POSFROMCHAR) as that font measures
// them, and a label or button draws its text on the screen exactly as that
// font draws it in the same layout. Then DrawText with DT_CALCRECT in that
// font tells whether the text fits.

// `font` is the one the edit box lays its text out in: the width of a text,
// and in a box of several lines the height of a line, as the box places its
// characters, are those of `font`. The box's text and selection are put
// back.
bool EditFontIs(HWND box, bool lines, HFONT font, std::string& why) {
  const std::string saved = Text(box);
  const auto selection = static_cast<DWORD>(SendMessageW(box, EM_GETSEL, 0, 0));
  SetText(box, lines ? "官方论坛\r\n去重复" : "官方论坛");
  auto at = [&](int index) {
    return static_cast<DWORD>(SendMessageW(box, EM_POSFROMCHAR, index, 0));
  };
  const int width = static_cast<short>(LOWORD(at(3))) - static_cast<short>(LOWORD(at(0)));
  const int line = lines ? static_cast<short>(HIWORD(at(6))) - static_cast<short>(HIWORD(at(0))) : 0;
  SetText(box, saved);
  SendMessageW(box, EM_SETSEL, LOWORD(selection), HIWORD(selection));

  const ScopedWindowDc screen(nullptr, ScopedWindowDc::kClientArea);
  const ScopedSelect font_selection(screen.get(), font);
  SIZE extent = {};
  GetTextExtentPoint32W(screen.get(), L"官方论", 3, &extent);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screen.get(), &metrics);
  why = " (box: " + std::to_string(width) + " wide, lines " + std::to_string(line) +
        " apart; font: " + std::to_string(extent.cx) + ", " + std::to_string(metrics.tmHeight) +
        ")";
  return width == extent.cx && (!lines || line == metrics.tmHeight);
}

// The box around the text in a picture: the pixels that stand out from
// their row's background by more than a quarter of the most that any does
// (the thin strokes of Noto Sans CJK are mostly light, antialiased pixels,
// drawn lighter still on the skin's faces than on white). The
// background is the row's last pixel: the text of a label starts at the left
// and a button's is centred, so the right end of a row is free of it (and
// the skin's faces are graded from top to bottom, so a row is one colour).
RECT InkBox(const Picture& picture) {
  std::vector<DWORD> background(picture.height);
  for (int y = 0; y < picture.height; ++y) background[y] = picture.At(picture.width - 1, y);
  int strongest = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      strongest = std::max(strongest, Distance(picture.At(x, y), background[y]));
    }
  }
  RECT box = {picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (strongest == 0 || 4 * Distance(picture.At(x, y), background[y]) <= strongest) continue;
      box = {std::min(box.left, static_cast<LONG>(x)), std::min(box.top, static_cast<LONG>(y)),
             std::max(box.right, static_cast<LONG>(x + 1)),
             std::max(box.bottom, static_cast<LONG>(y + 1))};
    }
  }
  return box;
}

// The text area of a control (in its client area) and how it lays its text out.
struct TextLayout {
  RECT area;
  UINT format;
};

TextLayout LayoutOf(const Expected& entry, int width, int height, UINT dpi) {
  switch (entry.kind) {
    case ControlKind::kPushButton: {
      const int mx = AtDpi(kButtonMarginX, dpi), my = AtDpi(kButtonMarginY, dpi);
      return {{mx, my, width - mx, height - my}, DT_CENTER | DT_VCENTER | DT_SINGLELINE};
    }
    case ControlKind::kColumnLabel:
      return {{0, 0, width, height}, DT_LEFT | DT_TOP | DT_WORDBREAK};
    default:
      return {{0, 0, width, height}, DT_LEFT | DT_VCENTER | DT_SINGLELINE};
  }
}

// The control's text drawn on the screen stands where, and is as large as,
// the same text drawn in `font` in the same layout; where `across_only`,
// from left to right only.
bool DrawnInFont(HWND control, const TextLayout& layout, HFONT font, bool across_only,
                 std::string& why) {
  const int width = layout.area.right - layout.area.left;
  const int height = layout.area.bottom - layout.area.top;
  POINT origin = {layout.area.left, layout.area.top};
  ClientToScreen(control, &origin);
  const RECT shown = InkBox(Draw(width, height, [&](HDC memory, HDC screen) {
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  }));
  const std::wstring text = WideText(control);
  const RECT drawn = InkBox(Draw(width, height, [&](HDC memory, HDC) {
    RECT all = {0, 0, width, height};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const ScopedSelect selection(memory, font);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(0, 0, 0));
    DrawTextW(memory, text.c_str(), -1, &all, layout.format | DT_NOPREFIX);
  }));
  why = " (on screen" + Describe(shown) + ", in the font" + Describe(drawn) + ")";
  return Near(shown.left, drawn.left) && Near(shown.right, drawn.right) &&
         (across_only || (Near(shown.top, drawn.top) && Near(shown.bottom, drawn.bottom)));
}

// The text's size in `font` laid out as in `layout`.
SIZE TextSize(HFONT font, const std::wstring& text, const TextLayout& layout) {
  const ScopedWindowDc screen(nullptr, ScopedWindowDc::kClientArea);
  const ScopedSelect selection(screen.get(), font);
  RECT r = {0, 0, layout.area.right - layout.area.left, 0};
  DrawTextW(screen.get(), text.c_str(), -1, &r,
            DT_CALCRECT | DT_NOPREFIX | (layout.format & (DT_WORDBREAK | DT_SINGLELINE)));
  return {r.right - r.left, r.bottom - r.top};
}

// The controls laid out for `dpi`: places and sizes, the font of `dpi` in
// every control, and every label's and button's text inside its control.
void CheckControls(App& app, UINT dpi) {
  HWND main = app.window();
  app.Activate();
  SetCursorPos(0, 0);  // no button is hot
  Settle(main, 200);
  const ScopedFont font = ExpectedFont(dpi);
  for (size_t i = 0; i < kExpectedCount; ++i) {
    const Expected& entry = kExpected[i];
    HWND control = app.Control(entry.id);
    const std::string name = entry.name;
    const RECT r = RectInClient(main, control);
    const int width = AtDpi(entry.width, dpi), height = AtDpi(entry.height, dpi);
    CHECK_TRUE(NearRect(r, AtDpi(entry.left, dpi), AtDpi(entry.top, dpi), width, height),
               name + " stands at its place and size scaled" + At(dpi) + Describe(r));
    std::string why;
    if (entry.kind == ControlKind::kMultiLineEdit || entry.kind == ControlKind::kSingleLineEdit) {
      const bool laid_out = EditFontIs(control, entry.kind == ControlKind::kMultiLineEdit, font.get(), why);
      CHECK_TRUE(laid_out, name + " lays its text out in the default GUI font" + At(dpi) + why);
      continue;
    }
    RECT client;
    GetClientRect(control, &client);
    const TextLayout layout = LayoutOf(entry, client.right, client.bottom, dpi);
    // The column's lines are as far apart as its height lets them be,
    // whatever the font's lines: they stand whole in it.
    const bool column = entry.kind == ControlKind::kColumnLabel;
    const bool drawn = DrawnInFont(control, layout, font.get(), column, why);
    CHECK_TRUE(drawn, name + " draws its text in the default GUI font" + At(dpi) + why);
    const SIZE text = TextSize(font.get(), WideText(control), layout);
    const int room_x = layout.area.right - layout.area.left;
    const int room_y = layout.area.bottom - layout.area.top;
    CHECK_LE(text.cx, room_x, name + "'s text fits across" + At(dpi));
    if (column) {
      RECT area = client;
      MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&area), 2);
      CHECKED(CheckWholeColumn(area, 6, name + At(dpi)));
    } else {
      CHECK_LE(text.cy, room_y, name + "'s text fits down" + At(dpi));
    }
  }
}

void CheckWindow(HWND main, UINT dpi) {
  RECT r;
  GetWindowRect(main, &r);
  const int width = AtDpi(kWindowWidth, dpi), height = AtDpi(kWindowHeight, dpi);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  CHECK_TRUE(NearRect(r, left, top, width, height),
             "the window has its size scaled and is centred" + At(dpi) + Describe(r));
}

// Where the client area starts, from the window's top-left corner: the
// frame's width and its caption's height.
POINT FrameOffset(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  return {origin.x - r.left, origin.y - r.top};
}

// Generates five names and copies them; the message box that says so has
// the window's frame and caption.
void GenerateAndCopy(App& app, UINT dpi) {
  SetText(app.Control(ids::kCountBox), "5");
  SetText(app.Control(ids::kCharsBox), "2");
  ClickAndWait(app.Control(ids::kGenerateButton));
  const std::string list = Text(app.Control(ids::kNameList));
  CHECK_EQ(Lines(list).size(), 5, "generates five names" + At(dpi));
  Click(app.Control(ids::kCopyButton));
  HWND box = app.WaitMessageBox("信息：");
  CHECK_TRUE(box != nullptr, "copying shows its message" + At(dpi));
  if (!box) return;
  Settle(box, 300);
  CHECK_EQ(MessageBoxWideText(box), L"复制成功！", "copying succeeds" + At(dpi));
  const POINT main_frame = FrameOffset(app.window()), box_frame = FrameOffset(box);
  CHECK_EQ(box_frame, main_frame, "the message box's frame and caption are the window's" + At(dpi));
  PressOk(box);
  CHECK_TRUE(WaitFor([&] { return !IsWindow(box); }), "the message box closes" + At(dpi));
}

// Sends the window what Windows sends when it moves to a monitor of
// another scale: the new dpi, and the suggested rectangle in the program's
// own memory (the message's pointer reaches it as it is).
void SendDpiChanged(const App& app, UINT dpi, const RECT& suggested) {
  const ScopedHandle process(
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, app.process_id()));
  void* remote = VirtualAllocEx(process.get(), nullptr, sizeof suggested,
                                MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  CHECK_TRUE(remote && WriteProcessMemory(process.get(), remote, &suggested, sizeof suggested,
                                          nullptr),
             "the suggested rectangle is written into the program");
  DWORD_PTR ignored;
  SendMessageTimeoutW(app.window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                      reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 10000, &ignored);
  Settle(app.window());
  VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
}

// What the boxes hold and where the focus is, which a move keeps.
struct BoxState {
  std::vector<std::string> texts;
  std::vector<DWORD> selections;
  HWND focus;
  bool operator==(const BoxState& o) const {
    return texts == o.texts && selections == o.selections && focus == o.focus;
  }
};

std::string Shown(const BoxState& state) {
  return "{texts " + ShownItems(state.texts) + ", selections " + ShownItems(state.selections) +
         ", focus " + ShownAddress(state.focus) + "}";
}

BoxState StateOf(const App& app) {
  BoxState state{{}, {}, app.Focus()};
  for (size_t i = 0; i < kExpectedCount; ++i) {
    HWND control = app.Control(kExpected[i].id);
    state.texts.push_back(Text(control));
    state.selections.push_back(static_cast<DWORD>(SendMessageW(control, EM_GETSEL, 0, 0)));
  }
  return state;
}

// To a monitor of `other` dpi and back: laid out for each in turn, with its
// font, and the boxes' texts, selections and the focus kept.
void MoveBetweenMonitors(App& app, UINT dpi, UINT other) {
  HWND main = app.window();
  app.Activate();
  for (int i = 0; i < kTabStops && app.Focus() != app.Control(ids::kCountBox); ++i) {
    PressKey(VK_TAB);
    Settle(main, 50);
  }
  SetText(app.Control(ids::kNameList), "萌月\r\n雪凝\r\n夜玲\r\n");
  SendMessageW(app.Control(ids::kNameList), EM_SETSEL, 2, 7);
  SendMessageW(app.Control(ids::kCharacterSetBox), EM_SETSEL, 4, 12);
  SendMessageW(app.Control(ids::kCountBox), EM_SETSEL, 1, 1);
  const BoxState before = StateOf(app);
  CHECK_EQ(before.focus, app.Control(ids::kCountBox), "the focus is in 编辑框个数");

  RECT start;
  GetWindowRect(main, &start);
  const RECT moved = {start.left + 10, start.top + 10,
                      start.left + 10 + AtDpi(kWindowWidth, other),
                      start.top + 10 + AtDpi(kWindowHeight, other)};
  CHECKED(SendDpiChanged(app, other, moved));
  RECT r;
  GetWindowRect(main, &r);
  CHECK_EQ(r, moved,
           "moved to " + std::to_string(other) + " dpi, the window takes the suggested rectangle" +
                 Describe(r));
  CHECK_EQ(StateOf(app), before, "the boxes keep their texts, selections and the focus" +
                                         At(other));
  CHECKED(CheckControls(app, other));

  CHECKED(SendDpiChanged(app, dpi, start));
  GetWindowRect(main, &r);
  CHECK_EQ(r, start, "moved back, the window is where it was");
  CHECK_EQ(StateOf(app), before, "the boxes keep their texts, selections and the focus" +
                                         At(dpi));
  CHECKED(CheckControls(app, dpi));
}

// The manifest declares the awareness, which Wine does not need but Windows does.
void CheckManifest(const std::wstring& exe) {
  std::string manifest;
  if (HMODULE image = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
    if (HRSRC found = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
      const auto* bytes = static_cast<const char*>(LockResource(LoadResource(image, found)));
      if (bytes) manifest.assign(bytes, SizeofResource(image, found));
    }
    FreeLibrary(image);
  }
  CHECK_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos,
           "the manifest asks for PerMonitorV2, falling back to PerMonitor");
  CHECK_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos,
           "and dpiAware true/pm for Windows 7 and 8.1");
}

// This process is aware of each monitor's dpi (its manifest), as the
// program is: one that is not is shown a virtual 96 dpi and scaled
// coordinates, by Windows and by Wine from 10 on.
bool DriverIsPerMonitorAware() {
  using GetContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using GetAwarenessFunction = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto get_context = tessavoid::win::SystemFunction<GetContextFunction>(
      L"user32.dll", "GetThreadDpiAwarenessContext");
  const auto get_awareness = tessavoid::win::SystemFunction<GetAwarenessFunction>(
      L"user32.dll", "GetAwarenessFromDpiAwarenessContext");
  return get_context && get_awareness &&
         get_awareness(get_context()) == DPI_AWARENESS_PER_MONITOR_AWARE;
}

}  // namespace

// args: the dpi the prefix is set to. Nothing else is judged unless the
// screen is at that dpi.
void DpiScenario(const Context& context) {
  const UINT dpi = static_cast<UINT>(std::stoi(context.args.at(0)));
  CHECK_TRUE(DriverIsPerMonitorAware(), "the driver is aware of each monitor's dpi");
  const UINT screen = tessavoid::win::ScreenDpi();
  CHECK_EQ(screen, dpi,
           "the screen is" + At(dpi) + " (seen: " + std::to_string(screen) + ")");
  if (screen != dpi) return;
  CHECKED(CheckManifest(context.exe));

  App app(context.exe);
  HWND main = app.WaitWindow();
  if (!main) return Check(false, "the main window appears" + At(dpi));
  Settle(main, 300);
  CHECKED(CheckWindow(main, dpi));
  CHECKED(CheckControls(app, dpi));
  CHECKED(GenerateAndCopy(app, dpi));
  CHECKED(MoveBetweenMonitors(app, dpi, dpi == 96 ? 144 : 96));

  app.Activate();
  POINT close = {};
  CHECK_TRUE(FindHit(main, HTCLOSE, close), "the caption has its close button" + At(dpi));
  ClickAt(close);
  CHECK_EQ(app.WaitExit(10000), 0, "a click on close ends with exit code 0" + At(dpi));
}

}  // namespace e2e
