// The clipboard, open for the lifetime of the object.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tessavoid::win {

class Clipboard {
 public:
  explicit Clipboard(HWND owner = nullptr) : open_(OpenClipboard(owner) != FALSE) {}
  ~Clipboard() {
    if (open_) CloseClipboard();
  }
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  bool is_open() const { return open_; }
  void Empty() { EmptyClipboard(); }

  // Puts the text as CF_TEXT in GBK, NUL-terminated, with "?" for each
  // character that GBK has not. So that the text pastes whole into programs
  // on any system locale, the text itself also goes on as CF_UNICODETEXT,
  // with CF_LOCALE naming Chinese (PRC). False when the CF_TEXT block cannot
  // be allocated or the clipboard does not take it.
  bool PutText(std::wstring_view text);

  // Puts the text as CF_UNICODETEXT alone, NUL-terminated. False when the
  // block cannot be allocated or the clipboard does not take it.
  bool PutUnicodeText(std::wstring_view text);

  // The text on the clipboard as CF_UNICODETEXT (which the system makes
  // from CF_TEXT where only that is there), up to its NUL. False when there
  // is none.
  bool GetText(std::wstring& out) const;

 private:
  bool open_;
};

}  // namespace tessavoid::win
