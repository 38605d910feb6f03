// The program's title: the window caption, and what the version page names.
#pragma once

#include <string_view>

namespace tessavoid {

inline constexpr std::string_view kProgramTitle = "TessavoID生成V1.0";  // GBK
// A u8 literal is an array of char in C++17; a cast would not be constant.
inline constexpr std::string_view kProgramTitleUtf8 = u8"TessavoID生成V1.0";

}  // namespace tessavoid
