#include "platform/gbk.h"

#include <windows.h>

#include <cstdint>

#include "common/gbk_lead_byte.h"

namespace tessavoid::win {

namespace {

void AppendWide(std::string_view gbk, std::wstring& out) {
  if (gbk.empty()) return;
  const int n = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(),
                                    static_cast<int>(gbk.size()), nullptr, 0);
  if (n <= 0) return;
  const size_t at = out.size();
  out.resize(at + static_cast<size_t>(n));
  MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), static_cast<int>(gbk.size()),
                      out.data() + at, n);
}

}  // namespace

void ToWide(std::string_view gbk, std::wstring& out) {
  out.clear();
  // A lead byte followed by a byte that cannot be a second byte is no
  // character; the converter would take both bytes for one unknown character
  // and so swallow a CR or LF after it. Such a lead byte is converted on its
  // own, and the byte after it keeps its meaning: a line end stays a line end.
  size_t start = 0;
  for (size_t i = 0; i + 1 < gbk.size(); ++i) {
    if (!IsGbkLeadByte(static_cast<unsigned char>(gbk[i]))) continue;
    if (!CanBeGbkTrailByte(static_cast<unsigned char>(gbk[i + 1]))) {
      AppendWide(gbk.substr(start, i + 1 - start), out);
      start = i + 1;
    } else {
      ++i;  // the trail byte
    }
  }
  AppendWide(gbk.substr(start), out);
}

std::wstring ToWide(std::string_view gbk) {
  std::wstring out;
  ToWide(gbk, out);
  return out;
}

void ToGbk(std::wstring_view wide, std::string& out) {
  out.clear();
  if (wide.empty()) return;
  // Without the flag the converter puts a look-alike for some characters
  // that GBK has not (à for À, ā for Ā): another character than the one
  // typed. With it every such character becomes "?".
  constexpr DWORD kFlags = WC_NO_BEST_FIT_CHARS;
  const int n = WideCharToMultiByte(kGbkCodePage, kFlags, wide.data(),
                                    static_cast<int>(wide.size()), nullptr, 0,
                                    nullptr, nullptr);
  if (n <= 0) return;
  out.resize(static_cast<size_t>(n));
  WideCharToMultiByte(kGbkCodePage, kFlags, wide.data(), static_cast<int>(wide.size()),
                      out.data(), n, nullptr, nullptr);
}

std::string ToGbk(std::wstring_view wide) {
  std::string out;
  ToGbk(wide, out);
  return out;
}

size_t ToWide(std::string_view gbk, wchar_t* out, size_t capacity) {
  if (capacity == 0) return 0;
  int n = 0;
  if (!gbk.empty()) {
    n = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), static_cast<int>(gbk.size()),
                            out, static_cast<int>(capacity - 1));
    if (n <= 0) n = 0;
  }
  out[n] = L'\0';
  return static_cast<size_t>(n);
}

GbkForm GbkFormOf(char16_t unit) {
  // Each unit is converted once and its form kept: a paste asks for every
  // character of what it holds. A table entry is 0 until the unit is
  // known, then its bytes plus one (0xFFFF where GBK has no such character).
  static uint16_t known[0x10000] = {};
  constexpr uint16_t kNone = 0xFFFE;
  uint16_t& entry = known[unit];
  if (entry == 0) {
    uint16_t form = kNone;
    if (unit < 0xD800 || unit > 0xDFFF) {
      const wchar_t wide = static_cast<wchar_t>(unit);
      char gbk[2] = {};
      BOOL lost = FALSE;
      const int n = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, gbk, 2,
                                        nullptr, &lost);
      const auto lead = static_cast<unsigned char>(gbk[0]);
      const auto trail = static_cast<unsigned char>(gbk[1]);
      if (!lost && n == 1) form = lead;
      if (!lost && n == 2) form = static_cast<uint16_t>(lead << 8 | trail);
    }
    entry = static_cast<uint16_t>(form + 1);
  }
  const uint16_t form = static_cast<uint16_t>(entry - 1);
  if (form == kNone) return {};
  if (form < 0x100) return {true, static_cast<unsigned char>(form), 0};
  return {true, static_cast<unsigned char>(form >> 8), static_cast<unsigned char>(form & 0xFF)};
}

bool IsGbkIdeograph(char16_t unit) {
  const GbkForm form = GbkFormOf(unit);
  return form.exists && IsGbkIdeographLead(form.lead) &&
         CanBeGbkTrailByte(form.trail);
}

}  // namespace tessavoid::win
