// Rebuilding a list so that each distinct non-empty line stands once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessavoid {

// Splits a text at CR LF. A GBK text is stepped a character at a time and
// the separator is matched at character starts only: a lead byte takes the
// next byte with it, so a CR that is the second byte of a character does not
// split. A UTF-16 text (and a wide one, UTF-16 on Windows) is stepped a unit
// at a time: no surrogate is a CR or an LF. A text that ends with CR LF
// gives no empty last piece; an empty text gives no pieces.
std::vector<std::string_view> SplitAtCrLf(std::string_view gbk);
std::vector<std::u16string_view> SplitAtCrLf(std::u16string_view utf16);
std::vector<std::wstring_view> SplitAtCrLf(std::wstring_view wide);

// Keeps each distinct non-empty line once, in the order of its first
// appearance, each followed by CR LF; empty lines vanish. Lines compare unit
// for unit. Expected linear time.
std::string UniqueLines(std::string_view gbk);
std::u16string UniqueLines(std::u16string_view utf16);
std::wstring UniqueLines(std::wstring_view wide);

}  // namespace tessavoid
