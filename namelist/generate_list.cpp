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

// The three boxes of the main window. The click handler does not return to
// the message loop until the list is complete, so no box can change while it
// runs: each box is read from the window once per click, and every later
// read of it in the same click gives that text. A read from the window costs
// tens of microseconds under Wine, which per draw would cost more than the
// list box itself.
class BoxSource : public NameSource {
 public:
  void ReadNameCount(std::string& out) override { out = count_.Get(); }
  void ReadCharsPerName(std::string& out) override { out = chars_.Get(); }
  void ReadCharacterSet(std::string& out) override { out = set_.Get(); }
  int NextRandom() override { return std::rand(); }

 private:
  class Box {
   public:
    explicit Box(int id) : id_(id) {}
    const std::string& Get() {
      if (!read_) {
        text_ = win::ReadEditText(win::Control(id_));
        read_ = true;
      }
      return text_;
    }

   private:
    int id_;
    bool read_ = false;
    std::string text_;
  };
  Box count_{ids::编辑框个数};
  Box chars_{ids::编辑框字数};
  Box set_{ids::编辑框自定义字};
};

}  // namespace

void GenerateList() {
  // The list is built in memory and replaces the box's whole text at the
  // end, so the old list is gone also when no name follows; clearing the
  // box first as well would only cost a second rebuild of its lines.
  const HWND list = win::Control(ids::编辑框生成列表);
  BoxSource source;
  win::WideListSink sink;
  HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  GenerateNames(source, LastPickedChar, sink);
  win::ReplaceAndShowEnd(list, sink.text());
  SetCursor(previous);
}

}  // namespace tessavoid
