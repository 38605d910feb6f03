/*
 * Opens the clipboard anew for each call: the write gives up at once if it is taken, while the
 * read tries again for up to 3 s.
 */
#include "wine_harness/clipboard.h"

#include "platform/clipboard.h"
#include "wine_harness/waits.h"

namespace e2e {

bool PutOnClipboard(const std::wstring& text, HWND owner) {
  tessavoid::win::Clipboard clipboard(owner);
  if (!clipboard.is_open()) return false;
  clipboard.Empty();
  return clipboard.PutUnicodeText(text);
}

std::wstring ClipboardUnicodeText(HWND owner) {
  std::wstring text;
  WaitFor([&] {
    const tessavoid::win::Clipboard clipboard(owner);
    if (!clipboard.is_open()) return false;
    clipboard.GetText(text);
    return true;
  }, 3000);
  return text;
}

}  // namespace e2e
