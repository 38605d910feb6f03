// Where the characters of a GBK (code page 936) text start.
#pragma once

namespace tessavoid {

// 0x81 to 0xFE start a two-byte character. Every other byte is a character
// by itself: the ASCII bytes, 0x80 (the euro sign) and 0xFF.
constexpr bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Whether a byte can be the second byte of a two-byte character: 0x40 or
// above. A lead byte before a lower byte (a line end, a digit) forms no
// character; it converts on its own, and the byte after it keeps its meaning.
constexpr bool CanBeGbkTrailByte(unsigned char byte) { return byte >= 0x40; }

}  // namespace tessavoid
