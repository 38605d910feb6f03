// Text across the Win32 boundary: the program's texts are GBK (code page
// 936) byte strings, windows are Unicode. Converting with an explicit code
// page keeps the program independent of the system locale.
#pragma once

#include <string>
#include <string_view>

namespace tessavoid::win {

inline constexpr unsigned kGbkCodePage = 936;

// A byte that forms no character shows as the code page's replacement
// character; it cannot stand in a Unicode text as it was.
std::wstring ToWide(std::string_view gbk);
void ToWide(std::string_view gbk, std::wstring& out);
// A character that GBK has not becomes "?".
std::string ToGbk(std::wstring_view wide);
void ToGbk(std::wstring_view wide, std::string& out);

// Whether `unit` is an ideograph by its GBK form: two bytes, the first of
// which starts ideographs only (IsGbkIdeographLead).
bool IsGbkIdeograph(char16_t unit);

// The GBK form of one UTF-16 unit: one byte (trail 0) or two; none where
// GBK has no such character, or for either half of a surrogate pair.
struct GbkForm {
  bool exists = false;
  unsigned char lead = 0;
  unsigned char trail = 0;
};
GbkForm GbkFormOf(char16_t unit);

// Fixed-buffer form for paths that must not allocate (reporting an
// out-of-memory error). Always NUL-terminates; returns the wide length.
size_t ToWide(std::string_view gbk, wchar_t* out, size_t capacity);

}  // namespace tessavoid::win
