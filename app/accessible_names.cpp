#include "app/accessible_names.h"

#include <commctrl.h>

#include <string>

#include "app/control_ids.h"
#include "app/control_table.h"
#include "platform/accessible_name.h"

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

// Its own id beside the skin engine's subclass of the same boxes.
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

LRESULT CALLBACK NamedBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR data) {
  const auto& entry = *reinterpret_cast<const BoxName*>(data);
  if (message == WM_GETOBJECT && static_cast<DWORD>(lparam) == static_cast<DWORD>(OBJID_CLIENT) &&
      !g_answering) {
    g_answering = true;
    const LRESULT answer = win::AnswerClientObject(box, wparam, NameOf(entry));
    g_answering = false;
    if (answer) return answer;
  } else if (message == WM_NCDESTROY) {
    win::ClearNameAnnotation(box);
    RemoveWindowSubclass(box, NamedBoxProc, id);
  }
  return DefSubclassProc(box, message, wparam, lparam);
}

}  // namespace

void NameEditBoxes(HWND window) {
  for (const BoxName& entry : kBoxNames) {
    HWND box = GetDlgItem(window, entry.box);
    if (!box) continue;
    win::AnnotateName(box, NameOf(entry));
    SetWindowSubclass(box, NamedBoxProc, kSubclassId, reinterpret_cast<DWORD_PTR>(&entry));
  }
}

}  // namespace tessavoid
