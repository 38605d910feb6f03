// Rebuilding a list so that each distinct non-empty line stands once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessavoid {

// Splits a GBK text at CR LF. The separator is matched at character starts
// only: a byte of 0x80 or above takes the next byte with it, so a CR that is
// the second byte of a character does not split. A text that ends with CR LF
// gives no empty last piece; an empty text gives no pieces.
std::vector<std::string_view> SplitAtCrLf(std::string_view text);

// Keeps each distinct non-empty line once, in the order of its first
// appearance, each followed by CR LF; empty lines vanish. Lines compare byte
// for byte. Expected linear time.
std::string UniqueLines(std::string_view list);

}  // namespace tessavoid
