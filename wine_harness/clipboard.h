// The clipboard as a test fills and reads it, from the driver's side.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// Empties the clipboard and puts the text on it as CF_UNICODETEXT alone
// (the system gives CF_TEXT from it to those who ask); false when the
// clipboard cannot be opened or does not take the text.
bool PutOnClipboard(const std::wstring& text, HWND owner = nullptr);
// The clipboard's text as CF_UNICODETEXT, once the clipboard is free (3 s
// at most); empty when it is not, or holds no text.
std::wstring ClipboardUnicodeText(HWND owner = nullptr);

}  // namespace e2e
