// The remove-duplicates, copy and forum buttons.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "namelist/duplicate_removal.h"
#include "platform/gbk.h"
#include "scenarios.h"

namespace e2e {

namespace {

using namespace tessavoid::ids;

struct ClipboardContent {
  bool has_text = false;
  std::string text;       // CF_TEXT bytes before the NUL
  std::wstring unicode;   // CF_UNICODETEXT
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
  CloseClipboard();
  return content;
}

void PutOnClipboard(HWND owner, const std::string& text) {
  OpenClipboard(owner);
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

// Clicks the copy button and answers its message box; gives the message.
std::string CopyAndAnswer(App& app) {
  Click(app.Control(kCopyButton));
  HWND box = app.WaitMessageBox("信息：");
  if (!box) return "(no message box)";
  const std::string message = MessageBoxText(box);
  const LONG style = GetWindowLongW(box, GWL_STYLE);
  CHECK_TRUE(GetWindow(box, GW_OWNER) == nullptr, "the message box has no owner");
  CHECK_TRUE((style & WS_VISIBLE) != 0, "the message box is shown");
  PressOk(box);
  WaitFor([&] { return !IsWindow(box); });
  return message;
}

std::string ReadFile(const std::wstring& path) {
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return {};
  std::string data;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

}  // namespace

void ListButtonsScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  HWND list = app.Control(kNameList);

  // Remove duplicates: on a list typed by the user, and on a generated one.
  SetText(list, "A\r\nB\r\nA\r\n\r\nC\r\nB\r\nc");
  ClickAndWait(app.Control(kRemoveDuplicatesButton));
  CHECK_TRUE(Text(list) == "A\r\nB\r\nC\r\nc\r\n", "duplicates and empty lines go, order stays");
  DWORD start = 0, end = 0;
  SendMessageW(list, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  CHECK_TRUE(start == 12 && end == 12, "caret at the end of the rebuilt list");

  SetText(app.Control(kCountBox), "3000");
  SetText(app.Control(kCharsBox), "1");
  SetText(app.Control(kCharacterSetBox), "");
  ClickAndWait(app.Control(kGenerateButton));
  const std::string generated = Text(list);
  ClickAndWait(app.Control(kRemoveDuplicatesButton));
  const std::string unique = Text(list);
  CHECK_TRUE(unique == tessavoid::UniqueLines(generated), "a generated list is rebuilt");
  CHECK_TRUE(Lines(unique).size() == 25, "3000 one-character names give the 25 distinct characters");
  ClickAndWait(app.Control(kRemoveDuplicatesButton));
  CHECK_TRUE(Text(list) == unique, "a second click changes nothing");

  // Copy: the CF_TEXT bytes are the list's bytes, CF_UNICODETEXT the same text.
  HWND own = CreateWindowExW(0, L"STATIC", L"clipboard holder", WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, nullptr, nullptr);
  SetText(app.Control(kCountBox), "50");
  SetText(app.Control(kCharsBox), "3");
  ClickAndWait(app.Control(kGenerateButton));
  const std::string names = Text(list);
  CHECK_TRUE(CopyAndAnswer(app) == "复制成功！", "copy reports success");
  ClipboardContent content = ReadClipboard(own);
  CHECK_TRUE(content.has_text && content.text == names, "CF_TEXT holds the list's GBK bytes");
  CHECK_TRUE(content.text.size() >= 2 && content.text.substr(content.text.size() - 2) == "\r\n",
             "the copied text ends with CR LF after the last name");
  CHECK_TRUE(content.unicode == tessavoid::win::ToWide(names), "CF_UNICODETEXT holds the same text");

  SetText(list, "");
  CHECK_TRUE(CopyAndAnswer(app) == "复制成功！", "copying an empty list succeeds");
  content = ReadClipboard(own);
  CHECK_TRUE(content.has_text && content.text.empty(), "the clipboard holds the empty text");

  // Another program holding the clipboard: failure, and its content stays.
  PutOnClipboard(own, "kept");
  CHECK_TRUE(OpenClipboard(own) != FALSE, "the test holds the clipboard");
  SetText(list, "new");
  CHECK_TRUE(CopyAndAnswer(app) == "复制失败", "a held clipboard gives 复制失败");
  CloseClipboard();
  content = ReadClipboard(own);
  CHECK_TRUE(content.text == "kept", "the held clipboard keeps its content");
  DestroyWindow(own);

  // The forum button opens the forum page through the shell, every click.
  if (!context.args.empty()) {
    const std::wstring log = context.args[0];
    const std::string url = tessavoid::win::ToGbk(context.args[1]);
    Click(app.Control(kForumButton));
    CHECK_TRUE(WaitFor([&] { return ReadFile(log).find(url) != std::string::npos; }, 20000),
               "the browser is asked to open " + url);
    Click(app.Control(kForumButton));
    auto opened = [&] {
      const std::string data = ReadFile(log);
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
  CHECK_TRUE(app.WaitExit() == 0, "exit code 0");
}

}  // namespace e2e
