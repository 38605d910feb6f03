#include "app/remove_duplicate_lines.h"

#include "app/control_ids.h"
#include "namelist/duplicate_removal.h"
#include "platform/edit_box.h"

namespace tessavoid {

void RemoveDuplicateLines(HWND window) {
  // The list is rebuilt from the box's own text, so that a character GBK has
  // not stays as it is. On a text GBK can hold, lines are equal as texts
  // exactly when their GBK bytes are, so the result is the same.
  const HWND list = GetDlgItem(window, ids::kNameList);
  win::ReplaceAndShowEnd(list, UniqueLines(win::ReadEditWideText(list)));
}

}  // namespace tessavoid
