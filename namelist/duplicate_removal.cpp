/*
 * Splits text at CR LF and rebuilds it with repeated lines dropped, through templates shared by
 * the byte, UTF-16 and wide overloads. Unique takes its pieces from Split and keeps the first of
 * each. The pieces are views into the caller's text, so that text must outlive what SplitAtCrLf
 * returns.
 */
#include "namelist/duplicate_removal.h"

#include <unordered_set>

#include "common/gbk_lead_byte.h"

namespace tessavoid {

namespace {

// The units of the character that starts with `unit`.
size_t CharacterUnits(char unit) {
  // Overload resolution prefers this non-template for char, so only byte text steps over GBK trail
  // bytes.
  return IsGbkLeadByte(static_cast<unsigned char>(unit)) ? 2 : 1;
}
template <typename Unit>
size_t CharacterUnits(Unit) {
  return 1;
}

template <typename Unit>
std::vector<std::basic_string_view<Unit>> Split(std::basic_string_view<Unit> text) {
  std::vector<std::basic_string_view<Unit>> pieces;
  size_t start = 0;
  size_t i = 0;
  // Two units remain whenever the body runs, so a two-unit step ends at text.size() at the latest
  // and the subtraction cannot wrap.
  while (text.size() - i >= 2) {
    if (text[i] == Unit('\r') && text[i + 1] == Unit('\n')) {
      pieces.push_back(text.substr(start, i - start));
      i += 2;
      start = i;
    } else {
      i += CharacterUnits(text[i]);
    }
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

template <typename Unit>
std::basic_string<Unit> Unique(std::basic_string_view<Unit> list) {
  const std::vector<std::basic_string_view<Unit>> pieces = Split(list);
  std::unordered_set<std::basic_string_view<Unit>> seen;
  seen.reserve(pieces.size());
  std::basic_string<Unit> out;
  // Only a last line without CR LF can make the result longer than the input, by two units: "a"
  // becomes "a\r\n".
  out.reserve(list.size() + 2);
  const Unit line_end[] = {Unit('\r'), Unit('\n')};
  for (std::basic_string_view<Unit> piece : pieces) {
    if (piece.empty() || !seen.insert(piece).second) continue;
    out.append(piece);
    out.append(line_end, 2);
  }
  return out;
}

}  // namespace

std::vector<std::string_view> SplitAtCrLf(std::string_view gbk) { return Split(gbk); }
std::vector<std::u16string_view> SplitAtCrLf(std::u16string_view utf16) { return Split(utf16); }
std::vector<std::wstring_view> SplitAtCrLf(std::wstring_view wide) { return Split(wide); }

std::string UniqueLines(std::string_view gbk) { return Unique(gbk); }
std::u16string UniqueLines(std::u16string_view utf16) { return Unique(utf16); }
std::wstring UniqueLines(std::wstring_view wide) { return Unique(wide); }

}  // namespace tessavoid
