// Collects appended GBK pieces as one Unicode text for the list box.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "namelist/name_generation.h"

namespace tessavoid::win {

// Each piece is converted on its own, exactly as an append of that piece to
// the box would convert it, so a unit that is no whole GBK character comes
// out as it would have one append at a time. Conversions of one- and
// two-byte pieces are remembered, since a list repeats a few units.
class WideListSink : public ListSink {
 public:
  WideListSink();
  void Append(std::string_view piece) override;
  const std::wstring& text() const { return text_; }
  void Reserve(size_t wide_chars) { text_.reserve(wide_chars); }

 private:
  struct Converted {
    uint8_t length = 0xFF;  // 0xFF: not converted yet
    std::array<wchar_t, 2> chars{};
  };
  std::wstring text_;
  std::vector<Converted> memo_;  // 65536 two-byte pieces, then 256 one-byte ones
};

}  // namespace tessavoid::win
