// Keys the window handles itself: Tab and Shift+Tab, Enter, Esc, and the
// focus coming back on reactivation and after a minimize and a restore;
// keys typed while the window is minimized go nowhere.
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

std::string NameOf(const App& app, HWND window) {
  static const struct {
    int id;
    const char* name;
  } kNames[] = {{ids::kNameList, "编辑框生成列表"},
                {ids::kCharsBox, "编辑框字数"},
                {ids::kCountBox, "编辑框个数"},
                {ids::kGenerateButton, "按钮1"},
                {ids::kCharacterSetBox, "编辑框自定义字"},
                {ids::kRemoveDuplicatesButton, "按钮2"},
                {ids::kCopyButton, "按钮3"},
                {ids::kForumButton, "按钮4"}};
  for (const auto& n : kNames) {
    if (app.Control(n.id) == window) return n.name;
  }
  return window ? "another window" : "no window";
}

bool FocusBecomes(const App& app, int id) {
  return WaitFor([&] { return app.Focus() == app.Control(id); }, 3000);
}

// Starts the app, puts the focus on `id` with Tab presses, presses Esc and
// expects the process to end with exit code 0.
void EscCloses(const Context& context, int tabs, const char* where) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  app.Activate();
  for (int i = 0; i < tabs; ++i) PressKey(VK_TAB);
  Settle(app.window());
  PressKey(VK_ESCAPE);
  CHECK_EQ(app.WaitExit(10000), 0, std::string("Esc in ") + where + " closes with exit code 0");
}

// Tab until `id` has the focus, a round of the tab list at most.
bool TabTo(const App& app, int id) {
  for (int i = 0; i < 9 && app.Focus() != app.Control(id); ++i) PressKey(VK_TAB);
  return FocusBecomes(app, id);
}

// Two clicks at `p` within the double-click time.
void DoubleClickAt(POINT p) {
  MoveCursorTo(p);
  INPUT input = {};
  input.type = INPUT_MOUSE;
  for (DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN,
                      MOUSEEVENTF_LEFTUP}) {
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
    Sleep(20);
  }
}

void MinimizeByButton(HWND window) {
  POINT minimize;
  if (FindHit(window, HTMINBUTTON, minimize)) ClickAt(minimize);
}

void MinimizeByCommand(HWND window) { SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0); }

// What a task bar does.
void RestoreByCommand(HWND window) { SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0); }

// Without a window manager the minimized window is a bar of its own.
void RestoreByDoubleClick(HWND window) {
  RECT bar;
  GetWindowRect(window, &bar);
  DoubleClickAt({(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2});
}

}  // namespace

void KeyboardScenario(const Context& context) {
  {
    App app(context.exe);
    if (!app.WaitWindow()) return Check(false, "the main window appears");
    app.Activate();
    CHECK_TRUE(FocusBecomes(app, ids::kNameList), "focus starts in 编辑框生成列表");

    const int order[] = {ids::kCharsBox, ids::kCountBox, ids::kGenerateButton,
                         ids::kCharacterSetBox, ids::kRemoveDuplicatesButton, ids::kCopyButton,
                         ids::kForumButton, ids::kNameList};
    for (int id : order) {
      PressKey(VK_TAB);
      CHECK_TRUE(FocusBecomes(app, id), "Tab reaches the next control, now at " + NameOf(app, app.Focus()));
    }
    PressKey(VK_TAB, /*shift=*/true);
    CHECK_TRUE(FocusBecomes(app, ids::kForumButton),
               "Shift+Tab from 编辑框生成列表 goes to 按钮4");
    PressKey(VK_TAB, true);
    CHECK_TRUE(FocusBecomes(app, ids::kCopyButton), "Shift+Tab goes back one");
    for (int i = 0; i < 6; ++i) PressKey(VK_TAB);
    CHECK_TRUE(FocusBecomes(app, ids::kCharacterSetBox), "around to 编辑框自定义字");
    PressKey(VK_TAB);
    CHECK_TRUE(FocusBecomes(app, ids::kRemoveDuplicatesButton),
               "Tab from 编辑框自定义字 goes to 按钮2");

    // Back to the list box: Tab inserts no tab character, Enter inserts CR LF.
    for (int i = 0; i < 3; ++i) PressKey(VK_TAB);
    CHECK_TRUE(FocusBecomes(app, ids::kNameList), "around to the list box");
    HWND list = app.Control(ids::kNameList);
    TypeText(L"ab");
    PressKey(VK_RETURN);
    TypeText(L"c");
    Settle(app.window());
    CHECK_EQ(WideText(list), L"ab\r\nc", "Enter in the list box inserts a line break");
    PressKey(VK_TAB);
    PressKey(VK_TAB, true);
    Settle(app.window());
    CHECK_EQ(WideText(list), L"ab\r\nc", "Tab inserts no tab character");

    // Enter in a count box neither moves the focus nor clicks 按钮1.
    SetText(app.Control(ids::kCountBox), "2");
    SetText(app.Control(ids::kCharsBox), "1");
    SetText(list, "");
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    CHECK_TRUE(FocusBecomes(app, ids::kCountBox), "at 编辑框个数");
    PressKey(VK_RETURN);
    Settle(app.window(), 300);
    CHECK_EQ(app.Focus(), app.Control(ids::kCountBox),
             "Enter in 编辑框个数 keeps the focus");
    CHECK_EQ(WideText(list), std::wstring(), "Enter in 编辑框个数 clicks nothing");
    // The space bar clicks the focused button.
    PressKey(VK_TAB);
    CHECK_TRUE(FocusBecomes(app, ids::kGenerateButton), "at 按钮1");
    PressKey(VK_RETURN);
    Settle(app.window(), 300);
    CHECK_EQ(WideText(list), std::wstring(), "Enter on 按钮1 clicks nothing");
    PressKey(VK_SPACE);
    WaitFor([&] { return Lines(Text(list)).size() == 2; });
    CHECK_EQ(Lines(Text(list)).size(), 2, "the space bar clicks 按钮1");

    // Typing into a count box is what the next click reads.
    PressKey(VK_TAB, true);
    CHECK_TRUE(FocusBecomes(app, ids::kCountBox), "back at 编辑框个数");
    TypeText(L"7");  // Tab selected the whole text, so this replaces it
    PressKey(VK_TAB);
    PressKey(VK_SPACE);
    WaitFor([&] { return Lines(Text(list)).size() == 7; });
    CHECK_EQ(Lines(Text(list)).size(), 7, "typed count 7 gives 7 names");

    // The focus comes back to 按钮1 after another window was active.
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 100, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(other);
    WaitFor([&] { return GetForegroundWindow() == other; }, 3000);
    Settle(app.window(), 200);
    app.Activate();
    CHECK_TRUE(FocusBecomes(app, ids::kGenerateButton),
               "reactivation gives the focus back to 按钮1");
    DestroyWindow(other);

    PressKey(VK_F4, false, false, /*alt=*/true);
    CHECK_EQ(app.WaitExit(10000), 0, "Alt+F4 closes with exit code 0");
  }
  CHECKED(EscCloses(context, 0, "编辑框生成列表"));
  CHECKED(EscCloses(context, 2, "编辑框个数"));
  CHECKED(EscCloses(context, 3, "按钮1"));
  CHECKED(EscCloses(context, 4, "编辑框自定义字"));
}

// The control that has the focus at a minimize has it again after the
// restore, also when an earlier message box left another control to give
// back, whichever way the window is minimized and restored.
void MinimizeFocusScenario(const Context& context) {
  App app(context.exe);
  HWND main = app.WaitWindow();
  if (!main) return Check(false, "the main window appears");
  app.Activate();
  // 复制 has the focus while its message box is up, and gets it back.
  Click(app.Control(ids::kCopyButton));
  PressOk(app.WaitMessageBox("信息："));
  CHECK_TRUE(FocusBecomes(app, ids::kCopyButton), "复制 has the focus after its message box");

  static const struct {
    int id;
    void (*minimize)(HWND);
    const char* minimized_by;
    void (*restore)(HWND);
    const char* restored_by;
  } kCases[] = {
      {ids::kCountBox, MinimizeByButton, "the minimize button", RestoreByCommand, "SC_RESTORE"},
      {ids::kCharacterSetBox, MinimizeByCommand, "SC_MINIMIZE", RestoreByDoubleClick,
       "a double click"},
      {ids::kGenerateButton, MinimizeByButton, "the minimize button", RestoreByDoubleClick,
       "a double click"},
      {ids::kCharsBox, MinimizeByCommand, "SC_MINIMIZE", RestoreByCommand, "SC_RESTORE"},
  };
  for (const auto& c : kCases) {
    const std::string what = NameOf(app, app.Control(c.id)) + ", minimized by " +
                             c.minimized_by + " and restored by " + c.restored_by;
    CHECK_TRUE(TabTo(app, c.id), "the focus put in " + NameOf(app, app.Control(c.id)));
    c.minimize(main);
    if (!WaitFor([&] { return IsIconic(main) != FALSE; })) {
      Check(false, "minimized: " + what);
      continue;
    }
    Settle(main, 200);
    c.restore(main);
    CHECK_TRUE(WaitFor([&] { return !IsIconic(main); }), "restored: " + what);
    CHECK_TRUE(FocusBecomes(app, c.id),
               "the focus is back in " + what + "; it is at " + NameOf(app, app.Focus()));
  }
  SendMessageW(main, WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(10000), 0, "closes with exit code 0");
}

namespace {

// What a user types into a minimized window that still looks active:
// text, Tab, Enter, the space bar and Esc. None of it may reach the window.
void TypeWhileMinimized() {
  TypeText(L"2");
  PressKey(VK_TAB);
  PressKey(VK_RETURN);
  PressKey(VK_SPACE);
  PressKey(VK_ESCAPE);
}

bool Minimize(void (*minimize)(HWND), HWND main) {
  minimize(main);
  if (!WaitFor([&] { return IsIconic(main) != FALSE; })) return false;
  Settle(main, 200);
  return true;
}

}  // namespace

// Keys typed while the window is minimized change no box, click no button
// and do not close it; restored, the control that had the focus has it
// again and takes keys as before; Esc then closes.
void MinimizedKeysScenario(const Context& context) {
  App app(context.exe);
  HWND main = app.WaitWindow();
  if (!main) return Check(false, "the main window appears");
  app.Activate();

  static const struct {
    int id;
    const wchar_t* typed;  // before the minimize, into the emptied box
    void (*minimize)(HWND);
    void (*restore)(HWND);
  } kBoxes[] = {
      {ids::kCountBox, L"1", MinimizeByButton, RestoreByCommand},
      {ids::kNameList, L"ab", MinimizeByCommand, RestoreByDoubleClick},
      {ids::kCharacterSetBox, L"\u5B57", MinimizeByButton, RestoreByDoubleClick},
  };
  for (const auto& c : kBoxes) {
    HWND box = app.Control(c.id);
    const std::string name = NameOf(app, box);
    SetText(box, "");
    if (!TabTo(app, c.id)) {
      Check(false, "the focus put in " + name);
      continue;
    }
    TypeText(c.typed);
    Settle(main);
    CHECK_EQ(WideText(box), std::wstring(c.typed), "typed into " + name);
    if (!Minimize(c.minimize, main)) {
      Check(false, "minimized with the focus in " + name);
      continue;
    }
    CHECK_TRUE(!IsChild(main, app.Focus()), "minimized, no control has the focus; " +
                                                NameOf(app, app.Focus()) + " has it");
    TypeWhileMinimized();
    Settle(main, 300);
    if (!app.Running()) return Check(false, "Esc while minimized leaves the program running");
    CHECK_TRUE(IsIconic(main), "still minimized after the keys, from " + name);
    CHECK_EQ(WideText(box), std::wstring(c.typed), "keys while minimized leave " + name);
    c.restore(main);
    CHECK_TRUE(WaitFor([&] { return !IsIconic(main); }), "restored, from " + name);
    CHECK_TRUE(FocusBecomes(app, c.id), "the focus is back in " + name + "; it is at " +
                                            NameOf(app, app.Focus()));
    TypeText(L"3");
    Settle(main);
    CHECK_EQ(WideText(box), std::wstring(c.typed) + L"3", "typing reaches " + name + " again");
  }

  // The space bar on a minimized 按钮1 clicks nothing; restored, it does.
  HWND list = app.Control(ids::kNameList);
  SetText(app.Control(ids::kCountBox), "2");
  SetText(app.Control(ids::kCharsBox), "1");
  SetText(list, "");
  CHECK_TRUE(TabTo(app, ids::kGenerateButton), "the focus put in 按钮1");
  if (Minimize(MinimizeByCommand, main)) {
    TypeWhileMinimized();
    Settle(main, 300);
    if (!app.Running()) return Check(false, "Esc on a minimized 按钮1 leaves it running");
    CHECK_EQ(WideText(list), std::wstring(), "the space bar on a minimized 按钮1 clicks nothing");
    RestoreByCommand(main);
    CHECK_TRUE(FocusBecomes(app, ids::kGenerateButton), "the focus is back in 按钮1");
    PressKey(VK_SPACE);
    WaitFor([&] { return Lines(WideText(list)).size() == 2; });
    CHECK_EQ(Lines(WideText(list)).size(), 2, "restored, the space bar clicks 按钮1");
  } else {
    Check(false, "minimized with the focus in 按钮1");
  }

  PressKey(VK_ESCAPE);
  CHECK_EQ(app.WaitExit(10000), 0, "Esc in the restored window closes with exit code 0");

  // The system's own command still reaches the minimized window.
  App again(context.exe);
  if (!again.WaitWindow()) return Check(false, "the main window appears again");
  again.Activate();
  if (!Minimize(MinimizeByCommand, again.window())) return Check(false, "minimized again");
  PressKey(VK_F4, false, false, /*alt=*/true);
  CHECK_EQ(again.WaitExit(10000), 0, "Alt+F4 closes the minimized window with exit code 0");
}

}  // namespace e2e
