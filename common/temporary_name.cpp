#include "common/temporary_name.h"

#include <optional>

namespace tessavoid {

namespace {

constexpr std::wstring_view kSuffix = L".tmp";

// The value of `digits` when they are a number as std::to_wstring writes
// it (ASCII digits, no sign, no leading zero) of at most `max`; nothing
// for anything else.
std::optional<uint32_t> DecimalUpTo(std::wstring_view digits, uint32_t max) {
  if (digits.empty() || (digits.size() > 1 && digits[0] == L'0')) return std::nullopt;
  uint64_t value = 0;
  for (const wchar_t c : digits) {
    if (c < L'0' || c > L'9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - L'0');
    if (value > max) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

bool TakePrefix(std::wstring_view& text, std::wstring_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::wstring TemporaryName(std::wstring_view final_name, uint32_t process_id, uint32_t attempt) {
  std::wstring name(final_name);
  name += L'.';
  name += std::to_wstring(process_id);
  name += L'-';
  name += std::to_wstring(attempt);
  name += kSuffix;
  return name;
}

bool IsTemporaryName(std::wstring_view name, std::wstring_view final_name) {
  if (!TakePrefix(name, final_name) || !TakePrefix(name, L".")) return false;
  if (name.size() < kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return false;
  }
  name.remove_suffix(kSuffix.size());
  const size_t dash = name.find(L'-');
  if (dash == std::wstring_view::npos) return false;
  const std::optional<uint32_t> process_id = DecimalUpTo(name.substr(0, dash), UINT32_MAX);
  const std::optional<uint32_t> attempt =
      DecimalUpTo(name.substr(dash + 1), kTemporaryAttempts - 1);
  return process_id && attempt;
}

}  // namespace tessavoid
