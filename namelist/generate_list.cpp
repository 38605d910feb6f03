#include "namelist/generate_list.h"

#include <windows.h>

#include <cstdlib>

#include "app/control_ids.h"
#include "namelist/name_generation.h"
#include "namelist/wide_list_sink.h"
#include "platform/controls.h"
#include "platform/edit_box.h"

namespace tessavoid {

std::string LastPickedChar;

void ReleaseLastPickedChar() { std::string().swap(LastPickedChar); }

namespace {

// Reads the three boxes of the main window, each time it is asked.
class BoxSource : public NameSource {
 public:
  void ReadNameCount(std::string& out) override { Read(ids::编辑框个数, out); }
  void ReadCharsPerName(std::string& out) override { Read(ids::编辑框字数, out); }
  void ReadCharacterSet(std::string& out) override { Read(ids::编辑框自定义字, out); }
  int NextRandom() override { return std::rand(); }

 private:
  void Read(int id, std::string& out) { win::ReadEditText(win::Control(id), out, scratch_); }
  std::wstring scratch_;
};

}  // namespace

void GenerateList() {
  const HWND list = win::Control(ids::编辑框生成列表);
  win::WriteEditText(list, "");
  BoxSource source;
  win::WideListSink sink;
  HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  GenerateNames(source, LastPickedChar, sink);
  win::ReplaceAndShowEnd(list, sink.text());
  SetCursor(previous);
}

}  // namespace tessavoid
