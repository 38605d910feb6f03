// Where the characters of a GBK (code page 936) text start, and which of
// them are ideographs.
#pragma once

namespace tessavoid {

// 0x81 to 0xFE start a two-byte character. Every other byte is a character
// by itself: the ASCII bytes, 0x80 (the euro sign) and 0xFF.
constexpr bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Whether a byte can be the second byte of a two-byte character: 0x40 or
// above. A lead byte before a lower byte (a line end, a digit) forms no
// character; it converts on its own, and the byte after it keeps its meaning.
constexpr bool CanBeGbkTrailByte(unsigned char byte) { return byte >= 0x40; }

// Whether a two-byte character with this first byte is a Chinese ideograph,
// as far as its first byte tells: 0x81 to 0xA0 and 0xB0 to 0xF7 start
// ideographs only. The ideographs of other first bytes (0xAA to 0xAF and
// 0xF8 to 0xFE) share them with other characters and count as not one.
constexpr bool IsGbkIdeographLead(unsigned char lead) {
  return (lead >= 0x81 && lead <= 0xA0) || (lead >= 0xB0 && lead <= 0xF7);
}

}  // namespace tessavoid
