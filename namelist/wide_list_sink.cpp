/*
 * Converts each GBK piece to wide text, through a memo table when it is one or two bytes, and
 * appends it to one growing string.
 */
#include "namelist/wide_list_sink.h"

#include "platform/gbk.h"

namespace tessavoid::win {

WideListSink::WideListSink() : memo_(65536 + 256) {}

void WideListSink::Append(std::string_view piece) {
  if (piece == "\r\n") {
    text_.append(L"\r\n");
    return;
  }
  if (piece.size() == 1 || piece.size() == 2) {
    const auto b0 = static_cast<unsigned char>(piece[0]);
    // Two-byte pieces index by value, so B0 A1 uses slot 0xB0A1; single byte 0x41 uses 65536 + 65
    // = 65601, past them all.
    const size_t index = piece.size() == 2
                             ? (size_t{b0} << 8) | static_cast<unsigned char>(piece[1])
                             : 65536 + b0;
    Converted& c = memo_[index];
    if (c.length == 0xFF) {
      const std::wstring wide = ToWide(piece);
      c.length = static_cast<uint8_t>(wide.size() <= 2 ? wide.size() : 2);
      for (size_t i = 0; i < c.length; ++i) c.chars[i] = wide[i];
    }
    text_.append(c.chars.data(), c.length);
    return;
  }
  text_.append(ToWide(piece));
}

}  // namespace tessavoid::win
