// The clipboard, open for the lifetime of the object.
#pragma once

#include <windows.h>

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

  // Puts the GBK bytes unchanged as CF_TEXT, NUL-terminated. So that the
  // text pastes correctly into programs on any system locale, the same text
  // also goes on as CF_UNICODETEXT, with CF_LOCALE naming Chinese (PRC).
  // False when the CF_TEXT block cannot be allocated or the clipboard does
  // not take it.
  bool PutText(std::string_view gbk);

 private:
  bool open_;
};

}  // namespace tessavoid::win
