// Where the running executable lives.
#pragma once

#include <string>

namespace tessavoid::win {

// The executable's full path cut at its last backslash, the backslash
// excluded, except at a drive's root ("C:\"), which keeps it.
std::wstring ExecutableDirectory();

}  // namespace tessavoid::win
