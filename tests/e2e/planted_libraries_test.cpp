// Libraries planted beside the executable under the names of system
// libraries (the host tells Wine to prefer them, as Windows does for a
// program's own folder): none of them is loaded, and the tool works.
#include <windows.h>
#include <oleacc.h>

#include "platform/gbk.h"
#include "platform/scoped_win.h"
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

std::wstring FileName(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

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

}  // namespace

// args: the planted libraries, to be copied beside the executable.
void PlantedLibrariesScenario(const Context& context) {
  const std::wstring folder = context.exe.substr(0, context.exe.find_last_of(L'\\'));
  for (const std::wstring& library : context.args) {
    CHECK_TRUE(CopyFileW(library.c_str(), (folder + L"\\" + FileName(library)).c_str(), FALSE),
               "planted " + tessavoid::win::ToGbk(FileName(library)));
  }

  App app(context.exe);
  CHECK_TRUE(app.WaitWindow() != nullptr, "the window opens");
  if (app.window()) {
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
    PostMessageW(app.window(), WM_CLOSE, 0, 0);
    CHECK_EQ(app.WaitExit(), 0, "closed with exit code 0");
  }

  for (const std::wstring& library : context.args) {
    const std::wstring marker = folder + L"\\" + FileName(library) + L".loaded";
    CHECK_EQ(GetFileAttributesW(marker.c_str()), INVALID_FILE_ATTRIBUTES,
             "the planted " + tessavoid::win::ToGbk(FileName(library)) + " is never loaded");
  }
}

}  // namespace e2e
