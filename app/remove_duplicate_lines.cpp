#include "app/remove_duplicate_lines.h"

#include "app/control_ids.h"
#include "namelist/duplicate_removal.h"
#include "platform/controls.h"
#include "platform/edit_box.h"
#include "platform/gbk.h"

namespace tessavoid {

void RemoveDuplicateLines() {
  const HWND list = win::Control(ids::kNameList);
  const std::string rebuilt = UniqueLines(win::ReadEditText(list));
  win::ReplaceAndShowEnd(list, win::ToWide(rebuilt));
}

}  // namespace tessavoid
