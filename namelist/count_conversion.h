// Turning the text of a count box into a count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessavoid {

// Replaces the GBK full-width forms of ASCII by ASCII: A3 A1..A3 FE become
// 0x21..0x7E, the ideographic space A1 A1 a space, A1 AB a tilde and the two
// stars A1 EE / A1 EF an asterisk. A lead byte at the very end is dropped.
std::string NormalizeFullWidth(std::string_view text);

// Reads a decimal number the way atof does (leading white space, sign,
// digits with an optional point, optional exponent), but never hexadecimal,
// infinity or NaN. A text that does not start with a number gives 0.
double ReadDecimalPrefix(std::string_view text);

// Truncates toward zero to 64 bits and keeps the low 32 bits, signed.
// Infinities, NaN and numbers outside the 64-bit range give 0.
int32_t CountFromNumber(double number);

// The whole conversion: normalise, read, truncate.
int32_t ParseCount(std::string_view text);

}  // namespace tessavoid
