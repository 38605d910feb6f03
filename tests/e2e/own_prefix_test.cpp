// The executable out of the release zip in a user's own 64-bit prefix, where
// it and this driver run as 32-bit processes on a 64-bit system: start,
// generate, copy, close.
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

// Whether the process runs as a 32-bit process on a 64-bit system.
bool UnderWow64(HANDLE process) {
  BOOL wow64 = FALSE;
  return IsWow64Process(process, &wow64) && wow64;
}

}  // namespace

void OwnPrefixScenario(const Context& context) {
  CHECK_TRUE(UnderWow64(GetCurrentProcess()), "the prefix is a 64-bit one (the driver runs in WoW64)");
  App app(context.exe);
  CHECK_TRUE(app.WaitWindow() != nullptr, "the window appears");
  if (!app.window()) return;
  {
    tessavoid::win::ScopedHandle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, app.process_id()));
    CHECK_TRUE(process && UnderWow64(process.get()), "the program runs as a 32-bit process there");
  }

  SetText(app.Control(ids::kCountBox), "20");
  SetText(app.Control(ids::kCharsBox), "2");
  ClickAndWait(app.Control(ids::kGenerateButton));
  const std::wstring set = WideText(app.Control(ids::kCharacterSetBox));
  const std::wstring list = WideText(app.Control(ids::kNameList));
  const std::vector<std::wstring> names = Lines(list);
  bool drawn_from_set = names.size() == 20;
  for (const std::wstring& name : names) {
    drawn_from_set = drawn_from_set && name.size() == 2 &&
                     set.find(name[0]) != std::wstring::npos && set.find(name[1]) != std::wstring::npos;
  }
  CHECK_TRUE(drawn_from_set, "生成 makes 20 names of 2 characters of the set");

  HWND own = CreateWindowExW(0, L"STATIC", L"clipboard holder", WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, nullptr, nullptr);
  Click(app.Control(ids::kCopyButton));
  HWND box = app.WaitMessageBox("信息：");
  CHECK_EQ(MessageBoxWideText(box), L"复制成功！", "复制 reports 复制成功！");
  if (box) {
    PressOk(box);
    WaitFor([&] { return !IsWindow(box); });
  }
  CHECK_EQ(ClipboardUnicodeText(own), list, "the clipboard holds the list");
  DestroyWindow(own);

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "closed with exit code 0");
}

}  // namespace e2e
