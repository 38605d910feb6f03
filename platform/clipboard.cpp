#include "platform/clipboard.h"

#include <cstring>
#include <string>

#include "platform/gbk.h"

namespace tessavoid::win {

namespace {

// A movable, zero-filled block holding `bytes`, or nullptr.
HGLOBAL BlockWith(const void* data, size_t bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!block) return nullptr;
  if (void* p = GlobalLock(block)) {
    std::memcpy(p, data, bytes);
    GlobalUnlock(block);
  }
  return block;
}

void PutBlock(UINT format, HGLOBAL block) {
  if (block && !SetClipboardData(format, block)) GlobalFree(block);
}

}  // namespace

bool Clipboard::PutText(std::string_view gbk) {
  HGLOBAL text = BlockWith(gbk.data(), gbk.size(), gbk.size() + 1);
  if (!text) return false;
  SetClipboardData(CF_TEXT, text);

  const std::wstring wide = ToWide(gbk);
  PutBlock(CF_UNICODETEXT, BlockWith(wide.c_str(), wide.size() * sizeof(wchar_t),
                                     (wide.size() + 1) * sizeof(wchar_t)));
  const LCID chinese_prc = MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT);
  PutBlock(CF_LOCALE, BlockWith(&chinese_prc, sizeof chinese_prc, sizeof chinese_prc));
  return true;
}

}  // namespace tessavoid::win
