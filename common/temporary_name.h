// The names under which a new file is written before it is renamed into its
// place, and how a file that such a write left behind is told by its name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessavoid {

// A process tries this many names, one after another, while something
// stands at the one before.
inline constexpr uint32_t kTemporaryAttempts = 16;

// `final_name`, a dot, the process id, a dash, the attempt (0 to
// kTemporaryAttempts - 1) and ".tmp", both numbers in decimal:
// "SkinH_EL.dll.1234-0.tmp".
std::wstring TemporaryName(std::wstring_view final_name, uint32_t process_id, uint32_t attempt);

// True exactly for the names that TemporaryName gives for `final_name`,
// character for character and in its case: `final_name` ".", a process id
// of 1 to 10 ASCII digits up to 4294967295, "-", an attempt of 0 to
// kTemporaryAttempts - 1, ".tmp"; neither number has a sign or a leading
// zero (but 0 itself). Any other name, "SKINH_EL.DLL.1-0.TMP" or
// "SkinH_EL.dll.01-0.tmp" for one, is some other program's or the user's.
bool IsTemporaryName(std::wstring_view name, std::wstring_view final_name);

}  // namespace tessavoid
