// Where the running executable lives.
#pragma once

#include <string>

namespace tessavoid::win {

// The executable's full path cut at its last backslash, the backslash
// excluded: never ends with a backslash.
std::wstring ExecutableDirectory();

}  // namespace tessavoid::win
