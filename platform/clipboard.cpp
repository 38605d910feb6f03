#include "platform/clipboard.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gbk.h"
#include "platform/scoped_win.h"

namespace tessavoid::win {

namespace {

// A movable, zero-filled block of `size` bytes holding `bytes` of `data`;
// empty when it cannot be had.
ScopedGlobal BlockWith(const void* data, size_t bytes, size_t size) {
  ScopedGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size));
  if (!block) return block;
  void* p = GlobalLock(block.get());
  if (!p) return ScopedGlobal();
  std::memcpy(p, data, bytes);
  GlobalUnlock(block.get());
  return block;
}

// Hands the block to the clipboard; it stays ours, and is freed, unless the
// clipboard took it.
bool PutBlock(UINT format, ScopedGlobal block) {
  if (!block || !SetClipboardData(format, block.get())) return false;
  block.Detach();
  return true;
}

}  // namespace

bool Clipboard::PutText(std::wstring_view text) {
  const std::string gbk = ToGbk(text);
  if (!PutBlock(CF_TEXT, BlockWith(gbk.data(), gbk.size(), gbk.size() + 1))) return false;

  PutUnicodeText(text);
  const LCID chinese_prc = MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT);
  PutBlock(CF_LOCALE, BlockWith(&chinese_prc, sizeof chinese_prc, sizeof chinese_prc));
  return true;
}

bool Clipboard::PutUnicodeText(std::wstring_view text) {
  return PutBlock(CF_UNICODETEXT, BlockWith(text.data(), text.size() * sizeof(wchar_t),
                                            (text.size() + 1) * sizeof(wchar_t)));
}

bool Clipboard::GetText(std::wstring& out) const {
  if (!open_) return false;
  const HANDLE block = GetClipboardData(CF_UNICODETEXT);
  if (!block) return false;
  const auto* text = static_cast<const wchar_t*>(GlobalLock(block));
  if (!text) return false;
  // The block may be larger than its text, and a text without its NUL
  // ends at the block's end.
  const size_t capacity = GlobalSize(block) / sizeof(wchar_t);
  out.assign(text, std::find(text, text + capacity, L'\0'));
  GlobalUnlock(block);
  return true;
}

}  // namespace tessavoid::win
