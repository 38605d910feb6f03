#include "app/accessible_names.h"

#include <string>
#include <utility>

#include "app/control_table.h"
#include "platform/accessible_name.h"
#include "platform/window_subclass.h"

namespace tessavoid {

namespace {

struct BoxName {
  int box;
  int label;         // the label whose text, without line breaks, names the box; 0 for none
  const char* text;  // the name when no label holds it, GBK
};

const BoxName kBoxNames[] = {
    {ids::kCharacterSetBox, ids::kCharacterSetLabel, nullptr},
    {ids::kNameList, 0, "生成列表"},
};

// The kind's id in the program's table of subclasses.
constexpr UINT_PTR kSubclassId = 0x544E414D;

std::string NameOf(const BoxName& entry) {
  if (!entry.label) return entry.text;
  // A GBK trail byte is never CR or LF, so the bytes can be dropped one by one.
  std::string name;
  for (const char* p = FindControlSpec(entry.label)->text; *p; ++p) {
    if (*p != '\r' && *p != '\n') name += *p;
  }
  return name;
}

// Set while a box builds its answer, so that a WM_GETOBJECT sent meanwhile
// takes its standard course.
bool g_answering = false;

// A named box: its entry, and the annotation of its name, which it takes
// back when the box is destroyed.
class NamedBox {
 public:
  NamedBox(HWND box, const BoxName& entry) : box_(box), entry_(&entry) {
    win::AnnotateName(box, NameOf(entry));
  }
  NamedBox(NamedBox&& other) noexcept
      : box_(std::exchange(other.box_, nullptr)), entry_(other.entry_) {}
  NamedBox(const NamedBox&) = delete;
  NamedBox& operator=(const NamedBox&) = delete;
  ~NamedBox() {
    if (box_) win::ClearNameAnnotation(box_);
  }
  const BoxName& entry() const { return *entry_; }

 private:
  HWND box_;
  const BoxName* entry_;
};

LRESULT HandleNamedBox(HWND box, NamedBox& named, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETOBJECT && static_cast<DWORD>(lparam) == static_cast<DWORD>(OBJID_CLIENT) &&
      !g_answering) {
    g_answering = true;
    const LRESULT answer = win::AnswerClientObject(box, wparam, NameOf(named.entry()));
    g_answering = false;
    if (answer) return answer;
  }
  return win::CallNext(box, message, wparam, lparam);
}

using NamedBoxSubclass = win::Subclass<NamedBox, kSubclassId, HandleNamedBox>;

}  // namespace

void NameEditBoxes(HWND window) {
  for (const BoxName& entry : kBoxNames) {
    HWND box = GetDlgItem(window, entry.box);
    if (!box || NamedBoxSubclass::Of(box)) continue;
    NamedBoxSubclass::Install(box, NamedBox(box, entry));
  }
}

}  // namespace tessavoid
