// The remove-duplicates, copy and forum buttons.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/gbk.h"
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

struct ClipboardContent {
  bool has_text = false;
  std::string text;       // CF_TEXT bytes before the NUL
  std::wstring unicode;   // CF_UNICODETEXT
  LCID locale = 0;        // CF_LOCALE, 0 when there is none
};

ClipboardContent ReadClipboard(HWND owner) {
  ClipboardContent content;
  if (!WaitFor([&] { return OpenClipboard(owner) != FALSE; }, 3000)) return content;
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(h))) {
      content.has_text = true;
      content.text = p;
      GlobalUnlock(h);
    }
  }
  if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
    if (const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(h))) {
      content.unicode = p;
      GlobalUnlock(h);
    }
  }
  if (HANDLE h = GetClipboardData(CF_LOCALE)) {
    if (GlobalSize(h) >= sizeof(LCID)) {
      if (const LCID* p = static_cast<const LCID*>(GlobalLock(h))) {
        content.locale = *p;
        GlobalUnlock(h);
      }
    }
  }
  CloseClipboard();
  return content;
}

// Clicks the copy button and answers its message box; gives the message.
std::wstring CopyAndAnswer(App& app) {
  Click(app.Control(ids::kCopyButton));
  HWND box = app.WaitMessageBox("信息：");
  if (!box) return L"(no message box)";
  const std::wstring message = MessageBoxWideText(box);
  const LONG style = GetWindowLongW(box, GWL_STYLE);
  CHECK_TRUE(GetWindow(box, GW_OWNER) == nullptr, "the message box has no owner");
  CHECK_NE(style & WS_VISIBLE, 0, "the message box is shown");
  CHECK_TRUE(!IsWindowEnabled(app.window()), "the main window takes no input while it is open");
  PressOk(box);
  WaitFor([&] { return !IsWindow(box); });
  return message;
}

// Each distinct non-empty line once, in the order of first appearance.
std::wstring FirstOfEachLine(const std::wstring& list) {
  std::set<std::wstring> seen;
  std::wstring out;
  for (const std::wstring& line : Lines(list)) {
    if (!line.empty() && seen.insert(line).second) out += line + L"\r\n";
  }
  return out;
}

// GBK bytes as the system's code page 936 reads them.
std::wstring FromCodePage936(const std::string& bytes) {
  std::wstring out(bytes.size(), L'\0');
  out.resize(MultiByteToWideChar(936, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(),
                                 static_cast<int>(out.size())));
  return out;
}

}  // namespace

void ListButtonsScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  HWND list = app.Control(ids::kNameList);

  // Remove duplicates: on lists typed by the user, and on a generated one.
  // The list is rebuilt from the box's own text: a character GBK has not
  // stays, and lines that differ only there stay apart.
  struct DedupCase {
    const wchar_t* typed;
    const wchar_t* unique;
  } dedups[] = {
      {L"A\r\nB\r\nA\r\n\r\nC\r\nB\r\nc", L"A\r\nB\r\nC\r\nc\r\n"},
      {L"€\r\n€\r\n萌\r\n€\r\n", L"€\r\n萌\r\n"},
      {L"\xF8F5萌\r\n\xF8F5\r\n\xF8F5萌\r\n\xF8F5\r\n", L"\xF8F5萌\r\n\xF8F5\r\n"},
      {L"한1\r\n핝1\r\n한1", L"한1\r\n핝1\r\n"},
      {L"À1\r\nà1\r\nÀ1", L"À1\r\nà1\r\n"},
  };
  for (const DedupCase& c : dedups) {
    // Typed as the user would, so that the box has something to undo.
    SetWideText(list, L"");
    SendMessageW(list, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.typed));
    ClickAndWait(app.Control(ids::kRemoveDuplicatesButton));
    const std::wstring shown = WideText(list);
    CHECK_EQ(shown, c.unique, "duplicates and empty lines go, order stays: " +
                                      std::to_string(Lines(shown).size()) + " lines");
    DWORD start = 0, end = 0;
    SendMessageW(list, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    CHECK_EQ(start, shown.size(), "caret at the end of the rebuilt list");
    CHECK_EQ(end, shown.size(), "nothing selected in the rebuilt list");
    CHECK_TRUE(!SendMessageW(list, EM_CANUNDO, 0, 0), "the rebuilt list is not recorded for undo");
  }

  SetText(app.Control(ids::kCountBox), "3000");
  SetText(app.Control(ids::kCharsBox), "1");
  SetText(app.Control(ids::kCharacterSetBox), "");
  ClickAndWait(app.Control(ids::kGenerateButton));
  const std::wstring generated = WideText(list);
  ClickAndWait(app.Control(ids::kRemoveDuplicatesButton));
  const std::wstring unique = WideText(list);
  CHECK_EQ(unique, FirstOfEachLine(generated), "a generated list is rebuilt");
  CHECK_EQ(Lines(unique).size(), 25, "3000 one-character names give the 25 distinct characters");
  ClickAndWait(app.Control(ids::kRemoveDuplicatesButton));
  CHECK_EQ(WideText(list), unique, "a second click changes nothing");

  // Copy: CF_UNICODETEXT is the box's own text, CF_TEXT its GBK bytes with
  // "?" where GBK has no character.
  HWND own = CreateWindowExW(0, L"STATIC", L"clipboard holder", WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, nullptr, nullptr);
  struct CopyCase {
    const wchar_t* shown;
    const char* gbk;
  } copies[] = {
      {L"萌月\r\n", "萌月\r\n"},
      {L"a€\r\n€\r\n", "a\x80\r\n\x80\r\n"},
      {L"\xF8F5萌\r\n", "\xFF\xC3\xC8\r\n"},
      {L"한1\r\n핝1", "?1\r\n?1"},
      {L"À1\r\nà1", "?1\r\n\xA8\xA4" "1"},  // GBK has à but no À, nor a look-alike for it
  };
  for (const CopyCase& c : copies) {
    SetWideText(list, c.shown);
    CHECK_EQ(CHECKED(CopyAndAnswer(app)), L"复制成功！", "copy reports success");
    const ClipboardContent content = ReadClipboard(own);
    CHECK_TRUE(content.has_text, std::string("CF_TEXT holds ") + c.gbk);
    CHECK_EQ(content.text, c.gbk, std::string("CF_TEXT holds ") + c.gbk);
    CHECK_EQ(content.unicode, c.shown,
             std::string("CF_UNICODETEXT holds the box's text, ") + c.gbk);
    // What reads CF_TEXT through the locale, as a program that pastes it
    // on another system does, reads it as GBK: Chinese (PRC), 0x0804.
    CHECK_EQ(content.locale, 0x0804, std::string("CF_LOCALE is Chinese (PRC), ") + c.gbk);
  }
  SetText(app.Control(ids::kCountBox), "50");
  SetText(app.Control(ids::kCharsBox), "3");
  ClickAndWait(app.Control(ids::kGenerateButton));
  const std::wstring names = WideText(list);
  CHECK_EQ(CHECKED(CopyAndAnswer(app)), L"复制成功！", "copy reports success");
  ClipboardContent content = ReadClipboard(own);
  CHECK_TRUE(content.has_text, "CF_TEXT holds the generated list in GBK");
  CHECK_EQ(FromCodePage936(content.text), names, "CF_TEXT holds the generated list in GBK");
  if (CHECK_EQ(content.text.size(), 50 * 8, "the copied text holds 50 names of 8 bytes")) {
    CHECK_EQ(content.text.substr(content.text.size() - 2), "\r\n",
             "the copied text ends with CR LF after the last name");
  }
  CHECK_EQ(content.unicode, names, "CF_UNICODETEXT holds the box's text");

  // The largest list, at the list's limit: 524,288 empty lines, the most
  // units a list holds (2 MiB in UTF-16, past what Wine 10 lets a reply
  // between processes carry). The clipboard holds it whole, in both forms.
  SetText(app.Control(ids::kCountBox), "2147483647");
  SetText(app.Control(ids::kCharsBox), "0");
  Click(app.Control(ids::kGenerateButton));
  if (HWND limit = app.WaitMessageBox("信息：", 60000)) {
    PressOk(limit);
    WaitFor([&] { return !IsWindow(limit); });
  }
  const std::wstring largest = WideText(list);
  CHECK_EQ(largest.size(), 1u << 20, "2147483647 names of 0 make 524,288 empty lines");
  CHECK_EQ(CHECKED(CopyAndAnswer(app)), L"复制成功！",
           "copying the largest list reports success");
  content = ReadClipboard(own);
  CHECK_EQ(content.unicode, largest,
           "CF_UNICODETEXT holds the whole largest list (" +
               std::to_string(content.unicode.size()) + " units)");
  CHECK_TRUE(content.has_text, "CF_TEXT holds the whole largest list");
  CHECK_EQ(content.text, std::string(largest.begin(), largest.end()),
           "CF_TEXT holds the whole largest list");

  // After the message box the window has the keyboard again, with the focus
  // where it was: Tab moves it as it does before the box.
  app.Activate();
  HWND before = app.Focus();
  PressKey(VK_TAB);
  Settle(app.window());
  HWND after_tab = app.Focus();
  PressKey(VK_TAB, /*shift=*/true);
  Settle(app.window());
  CHECK_TRUE(before != nullptr, "Tab and Shift+Tab move the focus before the box");
  CHECK_NE(after_tab, before, "Tab moves the focus before the box");
  CHECK_EQ(app.Focus(), before, "Shift+Tab moves it back before the box");
  CHECK_EQ(CHECKED(CopyAndAnswer(app)), L"复制成功！", "copy reports success");
  WaitFor([&] { return GetForegroundWindow() == app.window(); }, 3000);
  CHECK_EQ(GetForegroundWindow(), app.window(), "the main window is active again after the box");
  WaitFor([&] { return app.Focus() == before; }, 3000);
  CHECK_EQ(app.Focus(), before, "the control that had the focus has it again");
  PressKey(VK_TAB);
  WaitFor([&] { return app.Focus() == after_tab; }, 3000);
  CHECK_EQ(app.Focus(), after_tab, "Tab after the box moves the focus as before it");

  SetText(list, "");
  CHECK_EQ(CHECKED(CopyAndAnswer(app)), L"复制成功！", "copying an empty list succeeds");
  content = ReadClipboard(own);
  CHECK_TRUE(content.has_text && content.text.empty(), "the clipboard holds the empty text");

  // Another program holding the clipboard: failure, and its content stays.
  PutOnClipboard(L"kept", own);
  CHECK_TRUE(OpenClipboard(own) != FALSE, "the test holds the clipboard");
  SetText(list, "new");
  CHECK_EQ(CHECKED(CopyAndAnswer(app)), L"复制失败", "a held clipboard gives 复制失败");
  CloseClipboard();
  content = ReadClipboard(own);
  CHECK_EQ(content.text, "kept", "the held clipboard keeps its content");
  DestroyWindow(own);

  // The forum button opens the forum page through the shell, every click.
  if (!context.args.empty()) {
    const std::wstring log = context.args[0];
    const std::string url = tessavoid::win::ToGbk(context.args[1]);
    Click(app.Control(ids::kForumButton));
    CHECK_TRUE(WaitFor([&] { return FileBytes(log).find(url) != std::string::npos; }, 20000),
               "the browser is asked to open " + url);
    Click(app.Control(ids::kForumButton));
    auto opened = [&] {
      const std::string data = FileBytes(log);
      size_t n = 0;
      for (size_t at = data.find(url); at != std::string::npos; at = data.find(url, at + 1)) ++n;
      return n;
    };
    CHECK_TRUE(WaitFor([&] { return opened() >= 2; }, 20000),
               "a second click opens it again");
    Settle(app.window(), 300);
    CHECK_TRUE(app.WaitMessageBox("信息：", 300) == nullptr, "the forum button shows no message");
  }

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "exit code 0");
}

}  // namespace e2e
