/*
 * Takes the list's text before opening the clipboard, and destroys the clipboard object before the
 * message box waits for the user; a failed open or write gives the failure text.
 */
#include "app/copy_list.h"

#include "app/control_table.h"
#include "platform/clipboard.h"
#include "platform/edit_box.h"
#include "platform/message_box.h"

namespace tessavoid {

void CopyListToClipboard(HWND window) {
  const std::wstring text = win::ReadEditWideText(GetDlgItem(window, ids::kNameList));
  bool copied = false;
  {
    win::Clipboard clipboard;  // no owner window
    if (clipboard.is_open()) {
      clipboard.Empty();
      copied = clipboard.PutText(text);
    }
  }
  win::ShowUntitledMessage(copied ? "复制成功！" : "复制失败");
}

}  // namespace tessavoid
