// Which region's forms of the characters a font's face draws, as its name
// tells: a family of faces for several regions (Noto Sans CJK SC, JP, KR,
// TC and HK; Source Han Sans SC, K, ...) draws many characters differently
// in each, and the program's texts are simplified Chinese. Portable, so
// that a unit test reads it natively.
#pragma once

#include <cstddef>
#include <cwchar>
#include <iterator>

namespace tessavoid {

enum class Region { kSimplified, kUnmarked, kOther };

// kSimplified where a word of the name is SC, CN, GB, GB2312 or Hans (as
// in "Noto Sans CJK SC"); else kOther where one is JP, J, KR, K, TC, HK,
// TW or Hant; else kUnmarked (WenQuanYi Micro Hei, SimSun). The words are
// the runs of ASCII letters and digits, matched whole and in their case.
inline Region RegionOf(const wchar_t* face) {
  static const wchar_t* const kSimplified[] = {L"SC", L"CN", L"GB", L"GB2312", L"Hans"};
  static const wchar_t* const kOther[] = {L"JP", L"J", L"KR", L"K", L"TC", L"HK", L"TW", L"Hant"};
  auto letter_or_digit = [](wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
  };
  Region region = Region::kUnmarked;
  for (const wchar_t* word = face; *word;) {
    if (!letter_or_digit(*word)) {
      ++word;
      continue;
    }
    const wchar_t* end = word;
    while (letter_or_digit(*end)) ++end;
    const size_t length = static_cast<size_t>(end - word);
    auto among = [&](const wchar_t* const* names, size_t count) {
      for (size_t i = 0; i < count; ++i) {
        if (std::wcslen(names[i]) == length && std::wcsncmp(names[i], word, length) == 0) return true;
      }
      return false;
    };
    if (among(kSimplified, std::size(kSimplified))) return Region::kSimplified;
    if (among(kOther, std::size(kOther))) region = Region::kOther;
    word = end;
  }
  return region;
}

}  // namespace tessavoid
