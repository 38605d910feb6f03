// Keys the window handles itself: Tab and Shift+Tab, Enter, Esc, and the
// focus coming back on reactivation.
#include "harness.h"
#include "scenarios.h"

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
  CHECK_TRUE(app.WaitExit(10000) == 0, std::string("Esc in ") + where + " closes with exit code 0");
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
    CHECK_TRUE(WideText(list) == L"ab\r\nc", "Enter in the list box inserts a line break");
    PressKey(VK_TAB);
    PressKey(VK_TAB, true);
    Settle(app.window());
    CHECK_TRUE(WideText(list) == L"ab\r\nc", "Tab inserts no tab character");

    // Enter in a count box neither moves the focus nor clicks 按钮1.
    SetText(app.Control(ids::kCountBox), "2");
    SetText(app.Control(ids::kCharsBox), "1");
    SetText(list, "");
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    CHECK_TRUE(FocusBecomes(app, ids::kCountBox), "at 编辑框个数");
    PressKey(VK_RETURN);
    Settle(app.window(), 300);
    CHECK_TRUE(app.Focus() == app.Control(ids::kCountBox),
               "Enter in 编辑框个数 keeps the focus");
    CHECK_TRUE(WideText(list).empty(), "Enter in 编辑框个数 clicks nothing");
    // The space bar clicks the focused button.
    PressKey(VK_TAB);
    CHECK_TRUE(FocusBecomes(app, ids::kGenerateButton), "at 按钮1");
    PressKey(VK_RETURN);
    Settle(app.window(), 300);
    CHECK_TRUE(WideText(list).empty(), "Enter on 按钮1 clicks nothing");
    PressKey(VK_SPACE);
    CHECK_TRUE(WaitFor([&] { return Lines(Text(list)).size() == 2; }), "the space bar clicks 按钮1");

    // Typing into a count box is what the next click reads.
    PressKey(VK_TAB, true);
    CHECK_TRUE(FocusBecomes(app, ids::kCountBox), "back at 编辑框个数");
    TypeText(L"7");  // Tab selected the whole text, so this replaces it
    PressKey(VK_TAB);
    PressKey(VK_SPACE);
    CHECK_TRUE(WaitFor([&] { return Lines(Text(list)).size() == 7; }), "typed count 7 gives 7 names");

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
    CHECK_TRUE(app.WaitExit(10000) == 0, "Alt+F4 closes with exit code 0");
  }
  EscCloses(context, 0, "编辑框生成列表");
  EscCloses(context, 2, "编辑框个数");
  EscCloses(context, 3, "按钮1");
  EscCloses(context, 4, "编辑框自定义字");
}

}  // namespace e2e
