// A library planted beside the executable under the name of every library
// of the system folder, as a download folder may hold one: none of them
// runs while the tool starts and is used, whether the loader looks in the
// program's folder first for all of them (as Windows does for a library
// that is not a known one) or as it does by default.
#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>

#include "platform/gbk.h"
#include "platform/scoped_win.h"
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

bool EndsWith(const std::wstring& text, const wchar_t* end) {
  const size_t n = wcslen(end);
  return text.size() > n && text.compare(text.size() - n, n, end) == 0;
}

// The file names, in lower case, of the libraries in the system folder of
// this process (for a 32-bit process in a 64-bit prefix, the WoW64 one):
// every kind of file that the loader loads as a library.
std::vector<std::wstring> SystemLibraryNames() {
  wchar_t system[MAX_PATH];
  const UINT n = GetSystemDirectoryW(system, MAX_PATH);
  std::vector<std::wstring> names;
  if (n == 0 || n >= MAX_PATH) return names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((std::wstring(system, n) + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::wstring name = Lower(found.cFileName);
    for (const wchar_t* kind : {L".dll", L".drv", L".ocx", L".cpl", L".acm", L".ax"}) {
      if (EndsWith(name, kind)) names.push_back(name);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// The libraries that Windows takes from the system whatever the folder
// holds (known libraries), which the program imports, and the two that
// Wine builds them on: the ones that run-scenario leaves to the default
// order. A copy of them taken from the folder would end the process
// before any code of it runs.
bool AlwaysFromSystem(const std::wstring& name) {
  for (const wchar_t* known : {L"kernel32.dll", L"msvcrt.dll", L"kernelbase.dll", L"ntdll.dll"}) {
    if (name == known) return true;
  }
  return false;
}

// A library's name as WINEDLLOVERRIDES spells it: without ".dll".
std::wstring OverrideName(const std::wstring& file) {
  return EndsWith(file, L".dll") ? file.substr(0, file.size() - 4) : file;
}

// The names in WINEDLLOVERRIDES, a list such as "a,b.drv,c=n,b".
std::vector<std::wstring> Overridden() {
  wchar_t value[32768];
  const DWORD n = GetEnvironmentVariableW(L"WINEDLLOVERRIDES", value, 32768);
  std::vector<std::wstring> names;
  if (n == 0 || n >= 32768) return names;
  const std::wstring list(value, wcscspn(value, L"="));
  for (size_t at = 0; at <= list.size();) {
    const size_t end = std::min(list.find(L',', at), list.size());
    names.push_back(Lower(list.substr(at, end - at)));
    at = end + 1;
  }
  return names;
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The name that a screen reader reads for the box: the program answers
// this through the accessibility library that it loads.
std::string AccessibleName(HWND box) {
  tessavoid::win::ScopedComPtr<IAccessible> object;
  if (FAILED(AccessibleObjectFromWindow(box, OBJID_CLIENT, IID_IAccessible, object.ReceiveVoid()))) {
    return "";
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::string gbk;
  if (SUCCEEDED(object->get_accName(self, &name)) && name) {
    gbk = tessavoid::win::ToGbk(std::wstring_view(name, SysStringLen(name)));
    SysFreeString(name);
  }
  return gbk;
}

// Uses every part of the tool that loads a library: the window with its
// skin and the version page, the names, the clipboard, the accessible
// names, the forum button through the shell.
void UseTheTool(const std::wstring& exe, const std::wstring& url_log, const std::string& forum) {
  App app(exe);
  CHECK_TRUE(app.WaitWindow() != nullptr, "the version page passes and the window opens");
  if (!app.window()) return;
  SetText(app.Control(ids::kCountBox), "5");
  SetText(app.Control(ids::kCharsBox), "2");
  ClickAndWait(app.Control(ids::kGenerateButton));
  const std::wstring list = WideText(app.Control(ids::kNameList));
  CHECK_EQ(Lines(Text(app.Control(ids::kNameList))).size(), 5, "five names made");
  Click(app.Control(ids::kCopyButton));
  HWND box = app.WaitMessageBox("信息：");
  CHECK_TRUE(box != nullptr, "the copy is confirmed");
  if (box) PressOk(box);
  CHECK_TRUE(!list.empty(), "there is a list");
  CHECK_EQ(ClipboardUnicodeText(app.window()), list, "the list is on the clipboard");
  CHECK_EQ(AccessibleName(app.Control(ids::kCountBox)), "个数",
           "the count box is named for a screen reader");
  Click(app.Control(ids::kForumButton));
  CHECK_TRUE(WaitFor([&] { return FileBytes(url_log).find(forum) != std::string::npos; }, 20000),
             "the forum button opens " + forum);
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "closed with exit code 0");
}

}  // namespace

// args: the planted library, "default" or "folder-first", the stand-in
// browser's log and the forum page's address.
void PlantedLibrariesScenario(const Context& context) {
  if (context.args.size() != 4) {
    CHECK_TRUE(false, "arguments: library, default|folder-first, url log, forum address");
    return;
  }
  const std::wstring& library = context.args[0];
  const bool folder_first = context.args[1] == L"folder-first";
  const std::wstring folder = context.exe.substr(0, context.exe.find_last_of(L'\\'));

  const std::vector<std::wstring> names = SystemLibraryNames();
  CHECK_TRUE(names.size() > 300, "the system folder holds the libraries (" +
                                     std::to_string(names.size()) + " found)");
  size_t planted = 0;
  for (const std::wstring& name : names) {
    if (CopyFileW(library.c_str(), (folder + L"\\" + name).c_str(), FALSE)) ++planted;
  }
  CHECK_EQ(planted, names.size(), "a library planted under every name");
  // The host sets the order (run-scenario, E2E_FOLDER_FIRST), for Wine
  // reads it where the program's process is started.
  const std::vector<std::wstring> overridden = Overridden();
  if (folder_first) {
    std::string left;
    for (const std::wstring& name : names) {
      if (AlwaysFromSystem(name)) continue;
      if (std::find(overridden.begin(), overridden.end(), OverrideName(name)) == overridden.end()) {
        left += " " + tessavoid::win::ToGbk(name);
      }
    }
    CHECK_EQ(left, "", "every other planted name is looked for in the folder first");
  } else {
    CHECK_TRUE(overridden.empty(), "the loader's default order: no overrides");
  }

  CHECKED(UseTheTool(context.exe, context.args[2], tessavoid::win::ToGbk(context.args[3])));

  std::string ran;
  for (const std::wstring& name : names) {
    if (Exists(folder + L"\\" + name + L".loaded")) ran += " " + tessavoid::win::ToGbk(name);
  }
  CHECK_EQ(ran, "", "no planted library ran");

  // The marker works: a copy that is loaded leaves it.
  const std::wstring probe = folder + L"\\planted-probe.dll";
  CopyFileW(library.c_str(), probe.c_str(), FALSE);
  if (HMODULE loaded = LoadLibraryW(probe.c_str())) FreeLibrary(loaded);
  CHECK_TRUE(Exists(probe + L".loaded"), "a planted library that is loaded leaves its marker");
}

}  // namespace e2e
