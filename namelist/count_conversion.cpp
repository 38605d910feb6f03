/*
 * Turns the text of a count box into an int32_t in three steps that ParseCount chains: full-width
 * GBK forms become ASCII, the leading decimal number is read as a double, and that double is cut
 * to 32 bits. The order matters, since the number reader recognises only ASCII digits, signs and
 * points. No step reports an error; text without a leading number ends up as 0.
 */
#include "namelist/count_conversion.h"

#include <cmath>
#include <cstdlib>

#include "common/gbk_lead_byte.h"

namespace tessavoid {

std::string NormalizeFullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (!IsGbkLeadByte(lead)) {
      out.push_back(static_cast<char>(lead));
      continue;
    }
    if (i + 1 == text.size()) break;  // a lead byte without its trail byte
    const unsigned char trail = static_cast<unsigned char>(text[++i]);
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
      // Full-width forms sit 0x80 above their ASCII byte: A3 B5 gives 0xB5 - 0x80 = 0x35, the
      // digit 5.
      out.push_back(static_cast<char>(trail - 0x80));
    } else if (lead == 0xA1 && trail == 0xA1) {
      out.push_back(' ');
    } else if (lead == 0xA1 && trail == 0xAB) {
      out.push_back('~');
    } else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) {
      out.push_back('*');
    } else {
      out.push_back(static_cast<char>(lead));
      out.push_back(static_cast<char>(trail));
    }
  }
  return out;
}

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double ReadDecimalPrefix(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // The exponent counts only when a digit follows, so j looks ahead while i stays put: "5e+"
    // reads as 5, "5e2" as 500.
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  // The prefix is a plain decimal number now, so strtod cannot see a
  // hexadecimal form, an infinity or a NaN in it.
  const std::string number(text.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

int32_t CountFromNumber(double number) {
  if (!std::isfinite(number)) return 0;
  const double truncated = std::trunc(number);
  constexpr double kTwoTo63 = 9223372036854775808.0;
  // Casting a double outside the int64_t range is undefined, so this test comes first; 2^63 itself
  // does not fit, hence >=.
  if (truncated < -kTwoTo63 || truncated >= kTwoTo63) return 0;
  // Going through unsigned keeps the low 32 bits: 4294967297 becomes 1 and 3000000000 becomes
  // -1294967296.
  const auto wide = static_cast<uint64_t>(static_cast<int64_t>(truncated));
  return static_cast<int32_t>(static_cast<uint32_t>(wide));
}

int32_t ParseCount(std::string_view text) {
  return CountFromNumber(ReadDecimalPrefix(NormalizeFullWidth(text)));
}

}  // namespace tessavoid
