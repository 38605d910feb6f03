// Whether an entry stands at a path.
#pragma once

#include <string>

namespace tessavoid::win {

// True when a directory search for the exact path finds an entry, whatever
// it is: a file of any size or attributes, or a directory.
bool PathExists(const std::wstring& path);

}  // namespace tessavoid::win
