// Pastes into the edit boxes: what fits goes in whole by every way of
// pasting; a paste too long to show in good time is cut between characters
// and the user is told.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/gbk.h"
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

// Characters as the user counts them: a surrogate pair is one, a CR LF one.
size_t CharsOf(const std::wstring& text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t u = text[i];
    const bool second = i > 0 && ((text[i - 1] == L'\r' && u == L'\n') ||
                                  (text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF &&
                                   u >= 0xDC00 && u <= 0xDFFF));
    if (!second) ++n;
  }
  return n;
}

enum class Way { kCtrlV, kShiftInsert, kMessage, kContextMenu };

const char* NameOf(Way way) {
  switch (way) {
    case Way::kCtrlV: return "Ctrl+V";
    case Way::kShiftInsert: return "Shift+Insert";
    case Way::kMessage: return "WM_PASTE";
    case Way::kContextMenu: return "the context menu";
  }
  return "";
}

// Insert is an extended key: without the flag it would be the keypad's 0.
void PressShiftInsert() {
  INPUT input[4] = {};
  const WORD keys[4] = {VK_SHIFT, VK_INSERT, VK_INSERT, VK_SHIFT};
  for (int i = 0; i < 4; ++i) {
    input[i].type = INPUT_KEYBOARD;
    input[i].ki.wVk = keys[i];
    input[i].ki.wScan = static_cast<WORD>(MapVirtualKeyW(keys[i], MAPVK_VK_TO_VSC));
    input[i].ki.dwFlags = (i >= 2 ? KEYEVENTF_KEYUP : 0) | (keys[i] == VK_INSERT ? KEYEVENTF_EXTENDEDKEY : 0);
  }
  SendInput(4, input, sizeof input[0]);
  Sleep(30);
}

// Pastes into `box`, which has the focus, the way given; false when the way
// could not be taken (no context menu came).
bool Paste(const App& app, HWND box, Way way) {
  switch (way) {
    case Way::kCtrlV:
      PressKey('V', false, true);
      return true;
    case Way::kShiftInsert:
      PressShiftInsert();
      return true;
    case Way::kMessage:
      PostMessageW(box, WM_PASTE, 0, 0);
      return true;
    case Way::kContextMenu: {
      RECT r;
      GetWindowRect(box, &r);
      PostMessageW(box, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box),
                   MAKELPARAM(r.left + 10, r.top + 10));
      HWND menu = nullptr;
      WaitFor([&] { return (menu = FindProcessWindow(app.process_id(), L"#32768", nullptr)); });
      if (!menu) return false;
      PressKey('P');  // the menu's Paste item
      return true;
    }
  }
  return false;
}

// Empties the box and gives it the focus by Tab presses from the list box.
void FocusEmptied(App& app, HWND box) {
  SetWideText(box, L"");
  app.Activate();
  for (int i = 0; i < 8 && app.Focus() != box; ++i) {
    PressKey(VK_TAB);
    Settle(app.window(), 30);
  }
}

}  // namespace

void PasteScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  HWND set = app.Control(ids::kCharacterSetBox);
  HWND count = app.Control(ids::kCountBox);

  // A small text goes in whole by every way of pasting, with no message. A
  // single-line box takes its first line, as it always does.
  const std::wstring small = L"萌月\r\n天\U0001F600神";
  struct SmallCase {
    HWND box;
    const char* name;
    std::wstring expected;
  } boxes[] = {{set, "编辑框自定义字", small}, {count, "编辑框个数", L"萌月"}};
  for (const SmallCase& c : boxes) {
    for (Way way : {Way::kCtrlV, Way::kShiftInsert, Way::kMessage, Way::kContextMenu}) {
      const std::string what = std::string(c.name) + ", " + NameOf(way) + ": ";
      CHECK_TRUE(PutOnClipboard(small), what + "the clipboard takes the text");
      FocusEmptied(app, c.box);
      CHECK_EQ(app.Focus(), c.box, what + "the box has the focus");
      CHECK_TRUE(Paste(app, c.box, way), what + "the paste is made");
      Settle(app.window());
      HWND message = app.WaitMessageBox("信息：", 300);
      CHECK_TRUE(message == nullptr, what + "no message");
      if (message) PressOk(message);
      CHECK_EQ(WideText(c.box), c.expected, what + "the text goes in whole");
      // The box's own paste ran: its undo takes the text out again. (Wine's
      // box keeps no undo of a paste made by Shift+Insert or its menu, with
      // or without the guard.)
      if (way == Way::kCtrlV || way == Way::kMessage) {
        SendMessageW(c.box, EM_UNDO, 0, 0);
        CHECK_EQ(WideText(c.box), std::wstring(), what + "undo takes it out");
      }
    }
  }

  // 500,000 characters on one line: the window answers within 15 s with a
  // message, and the box holds a start of the text, whole characters, as
  // many as the message says. In the set box what it costs to show cuts the
  // line, also of digits or U+2030, which the box wraps as one word at a far
  // higher cost; in a count box, its bytes, by every way of pasting, or for
  // digits, which it lays out as one word too, their cost. The cut is one
  // replacement that undoes; typing goes on past the limit.
  std::wstring longer;
  const std::wstring pattern = L"萌月天神儿璇梅媚夜汪凝紫玲雪\U00020000";
  while (CharsOf(longer) + CharsOf(pattern) <= 500'000) longer += pattern;
  while (CharsOf(longer) < 500'000) longer += L'萌';
  std::wstring digits;
  while (digits.size() < 500'000) digits += L"0123456789";
  const std::wstring per_mille(500'000, L'\u2030');
  struct LongCase {
    HWND box;
    const char* name;
    Way way;
    const std::wstring& text;
    const char* kind;
  } longs[] = {{set, "编辑框自定义字", Way::kCtrlV, longer, "characters"},
               {set, "编辑框自定义字", Way::kCtrlV, digits, "digits"},
               {set, "编辑框自定义字", Way::kCtrlV, per_mille, "U+2030"},
               {count, "编辑框个数", Way::kCtrlV, longer, "characters"},
               {count, "编辑框个数", Way::kCtrlV, digits, "digits"},
               {count, "编辑框个数", Way::kShiftInsert, longer, "characters"},
               {count, "编辑框个数", Way::kMessage, longer, "characters"},
               {count, "编辑框个数", Way::kContextMenu, longer, "characters"}};
  for (const LongCase& c : longs) {
    const std::string what =
        std::string(c.name) + ", 500,000 " + c.kind + ", " + NameOf(c.way) + ": ";
    CHECK_TRUE(PutOnClipboard(c.text), what + "the clipboard takes the text");
    FocusEmptied(app, c.box);
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    CHECK_TRUE(Paste(app, c.box, c.way), what + "the paste is made");
    HWND message = app.WaitMessageBox("信息：", 15000);
    QueryPerformanceCounter(&end);
    CHECK_TRUE(message != nullptr, what + "a message comes within 15 s (after " +
                                       std::to_string(SecondsBetween(start, end)) + " s)");
    if (!message) continue;
    const std::wstring held = WideText(c.box);
    const bool whole_chars = !held.empty() && !(held.back() >= 0xD800 && held.back() <= 0xDBFF);
    CHECK_EQ(c.text.substr(0, held.size()), held, what + "the box holds a start of the text");
    CHECK_TRUE(whole_chars, what + "the box holds whole characters");
    CHECK_LT(held.size(), c.text.size(), what + "the box holds less than the text");
    CHECK_EQ(MessageBoxWideText(message),
             L"粘贴的文字太长，只粘贴了前 " + std::to_wstring(CharsOf(held)) +
                 L" 个字符（共 500000 个）。",
             what + "the message tells the cut (" + std::to_string(CharsOf(held)) + ")");
    PressOk(message);
    WaitFor([&] { return !IsWindow(message); });
    WaitFor([&] { return app.Focus() == c.box; }, 3000);
    CHECK_EQ(app.Focus(), c.box, what + "the focus is back");
    if (c.box != count) continue;
    if (c.way == Way::kMessage) {
      SendMessageW(c.box, EM_UNDO, 0, 0);
      CHECK_EQ(WideText(c.box), std::wstring(), what + "undo takes the cut text out");
    } else {
      // A long run of digits is laid out again after the key, for seconds.
      TypeText(L"x");
      WaitFor([&] { return WideText(c.box) == held + L"x"; }, 15000);
      CHECK_EQ(WideText(c.box), held + L"x", what + "a key typed after it goes in");
    }
  }

  // Characters the cost models do not know: emoji, which no installed font
  // draws, and a mixed line of ideographs, letters, digits, signs, emoji and
  // a character GBK lacks, into each of the four boxes. Each paste ends
  // with a start of the text in the box, whole characters, and either all
  // of it and no message or the message with the count that stands in the
  // box; the whole paste undoes as one step.
  std::wstring mixed;
  const std::wstring mix = L"张a三1\u2030\U0001F600b李2한";
  while (CharsOf(mixed) + CharsOf(mix) <= 500'000) mixed += mix;
  while (CharsOf(mixed) < 500'000) mixed += L'a';
  auto emoji = [](size_t n) {
    std::wstring text;
    for (size_t i = 0; i < n; ++i) text += L"\U0001F600";
    return text;
  };
  HWND list = app.Control(ids::kNameList);
  HWND chars = app.Control(ids::kCharsBox);
  struct BoundCase {
    HWND box;
    const char* name;
    std::wstring text;
    const char* kind;
  } bounds[] = {{set, "编辑框自定义字", emoji(20'000), "20,000 emoji"},
                {list, "编辑框生成列表", emoji(3'000), "3,000 emoji"},
                {list, "编辑框生成列表", emoji(30'000), "30,000 emoji"},
                {set, "编辑框自定义字", mixed, "500,000 mixed"},
                {list, "编辑框生成列表", mixed, "500,000 mixed"},
                {count, "编辑框个数", mixed, "500,000 mixed"},
                {chars, "编辑框字数", mixed, "500,000 mixed"}};
  for (const BoundCase& c : bounds) {
    const std::string what = std::string(c.name) + ", " + c.kind + ": ";
    CHECK_TRUE(PutOnClipboard(c.text), what + "the clipboard takes the text");
    // The box's undo would also give back what the last case's undo took
    // out: a paste where that was joins it.
    SetWideText(c.box, L"");
    SendMessageW(c.box, EM_EMPTYUNDOBUFFER, 0, 0);
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    const HANDLE sender = SendFromThread(c.box, WM_PASTE);
    HWND message = WaitHandledOrNotice(app, sender);
    QueryPerformanceCounter(&end);
    const std::wstring held = WideText(c.box);
    std::printf("%sthe paste answered after %.1f s, %zu characters kept\n", what.c_str(),
                SecondsBetween(start, end), CharsOf(held));
    std::fflush(stdout);
    const bool whole_chars = held.empty() || !(held.back() >= 0xD800 && held.back() <= 0xDBFF);
    CHECK_EQ(c.text.substr(0, held.size()), held, what + "the box holds a start of the text");
    CHECK_TRUE(whole_chars, what + "the box holds whole characters (" +
                                std::to_string(CharsOf(held)) + ")");
    if (message) {
      CHECK_EQ(MessageBoxWideText(message),
               L"粘贴的文字太长，只粘贴了前 " + std::to_wstring(CharsOf(held)) + L" 个字符（共 " +
                   std::to_wstring(CharsOf(c.text)) + L" 个）。",
               what + "the message tells the cut (" + std::to_string(CharsOf(held)) + ")");
    } else {
      CHECK_EQ(held, c.text, what + "with no message, all of it went in");
    }
    CloseNoticeAndJoin(message, sender);
    SendMessageW(c.box, EM_UNDO, 0, 0);
    CHECK_EQ(WideText(c.box), std::wstring(), what + "undo takes the paste out");
  }

  // The list box took a long line of emoji in pieces, each of which laid
  // out only its own rows; 去重复 leaves the line where it stands and only
  // adds its line end, within its time as well: or leaves it as it was,
  // and tells.
  {
    const std::string what = "去重复 after a paste of emoji: ";
    CHECK_TRUE(PutOnClipboard(emoji(30'000)), what + "the clipboard takes the text");
    SetWideText(list, L"");
    const HANDLE paste = SendFromThread(list, WM_PASTE);
    CloseNoticeAndJoin(WaitHandledOrNotice(app, paste), paste);
    const std::wstring line = WideText(list);
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    const HANDLE sender = SendFromThread(app.Control(ids::kRemoveDuplicatesButton), BM_CLICK);
    HWND message = WaitHandledOrNotice(app, sender);
    QueryPerformanceCounter(&end);
    const std::wstring rebuilt = WideText(list);
    std::printf("%sthe click answered after %.1f s, %zu units of %zu\n", what.c_str(),
                SecondsBetween(start, end), rebuilt.size(), line.size() + 2);
    std::fflush(stdout);
    if (message) {
      CHECK_EQ(rebuilt, line, what + "the line stays as it was");
      CHECK_EQ(MessageBoxWideText(message),
               L"时间不够，未能去掉全部重复的行：前 0 行已去重，其余的行保持原样。",
               what + "what was not done is told");
    } else {
      CHECK_EQ(rebuilt, line + L"\r\n", what + "the line stands whole");
    }
    CloseNoticeAndJoin(message, sender);
  }

  // Into a list at its limit, 524,288 empty lines (1 MiB), not even one
  // character goes in, and the message says so instead of counting none.
  {
    const std::string what = "a paste into a full list: ";
    SetText(count, "2147483647");
    SetText(chars, "0");
    const HANDLE click = SendFromThread(app.Control(ids::kGenerateButton), BM_CLICK);
    CloseNoticeAndJoin(WaitHandledOrNotice(app, click), click);
    const std::wstring full = WideText(list);
    CHECK_EQ(full.size(), size_t{2} * 524'288, what + "the list is full");
    CHECK_TRUE(PutOnClipboard(std::wstring(4001, L'萌')), what + "the clipboard takes the text");
    const HANDLE sender = SendFromThread(list, WM_PASTE);
    HWND message = WaitHandledOrNotice(app, sender);
    CHECK_TRUE(message != nullptr, what + "a message comes");
    if (message) {
      CHECK_EQ(MessageBoxWideText(message), L"框中文字已达上限，粘贴的文字一个字符也放不下（共 4001 个）。",
               what + "it says that nothing fits");
    }
    CloseNoticeAndJoin(message, sender);
    CHECK_EQ(WideText(list).size(), full.size(), what + "the list is as it was");
  }

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "exit code 0");
}

}  // namespace e2e
