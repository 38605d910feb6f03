#include "platform/char_kind.h"

#include <windows.h>

#include <cstdint>

#include "platform/gbk.h"

namespace tessavoid::win {

CharKind KindOfUnit(char16_t unit) {
  // Each unit is converted once and its answer kept: a paste asks for every
  // character of what it holds.
  static uint8_t known[0x10000] = {};  // the kind plus one; 0 when not yet known
  uint8_t& answer = known[unit];
  if (answer == 0) {
    CharKind kind = CharKind::kRare;
    if (unit < 0xD800 || unit > 0xDFFF) {
      const wchar_t wide = static_cast<wchar_t>(unit);
      char gbk[2] = {};
      BOOL lost = FALSE;
      const int n = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, gbk, 2,
                                        nullptr, &lost);
      if (n >= 1 && !lost) {
        kind = KindOfGbk(static_cast<unsigned char>(gbk[0]),
                         n == 2 ? static_cast<unsigned char>(gbk[1]) : 0);
      }
    }
    answer = static_cast<uint8_t>(static_cast<uint8_t>(kind) + 1);
  }
  return static_cast<CharKind>(answer - 1);
}

}  // namespace tessavoid::win
