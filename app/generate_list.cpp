#include "app/generate_list.h"

#include <windows.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "app/control_ids.h"
#include "app/main_window.h"
#include "namelist/name_generation.h"
#include "platform/edit_box.h"
#include "platform/gbk.h"
#include "platform/message_box.h"
#include "platform/scoped_win.h"

namespace tessavoid {

std::string g_last_picked_char;

void ReleaseLastPickedChar() { std::string().swap(g_last_picked_char); }

namespace {

// The three boxes of the main window. The click handler does not return to
// the message loop until the list is complete, so no box can change while it
// runs: each box is read from the window once per click, and every later
// read of it in the same click gives that text. A read from the window costs
// tens of microseconds under Wine, which per draw would cost more than the
// list box itself.
class BoxSource : public NameSource {
 public:
  std::string_view NameCount() override { return count_.Get(); }
  std::string_view CharsPerName() override { return chars_.Get(); }
  std::string_view CharacterSet() override { return set_.Get(); }
  int NextRandom() override { return std::rand(); }

 private:
  class Box {
   public:
    explicit Box(int id) : id_(id) {}
    const std::string& Get() {
      if (!read_) {
        text_ = win::ReadEditText(Control(id_));
        read_ = true;
      }
      return text_;
    }

   private:
    int id_;
    bool read_ = false;
    std::string text_;
  };
  Box count_{ids::kCountBox};
  Box chars_{ids::kCharsBox};
  Box set_{ids::kCharacterSetBox};
};

void TellListWasCut(uint64_t names) {
  char message[128];
  std::snprintf(message, sizeof message, "列表已达上限，只生成了前 %" PRIu64 " 个名字。", names);
  win::ShowUntitledMessage(message);
}

}  // namespace

void GenerateList() {
  // The list is built in memory and replaces the box's whole text at the
  // end, so the old list is gone also when no name follows; clearing the
  // box first as well would only cost a second rebuild of its lines.
  const HWND list = Control(ids::kNameList);
  BoxSource source;
  TextSink sink;
  GenerationStats stats;
  {
    win::ScopedWaitCursor wait;
    stats = GenerateNames(source, g_last_picked_char, sink);
    // The list is the drawn bytes joined, converted as one text: a unit that
    // is half a character joins the half next to it, as it does in the
    // bytes. A byte that forms no character anywhere cannot stand in a
    // Unicode box and shows as the code page's replacement character.
    win::ReplaceAndShowEnd(list, win::ToWide(sink.text()));
  }
  if (stats.stopped_at_limit) TellListWasCut(stats.names);
}

}  // namespace tessavoid
