// The program's title: the window caption, and what the version page names.
#pragma once

#include <string_view>

namespace tessavoid {

inline constexpr std::string_view kProgramTitle = "TessavoID生成V1.0";  // GBK
inline constexpr std::string_view kProgramTitleUtf8 =
    reinterpret_cast<const char*>(u8"TessavoID生成V1.0");

}  // namespace tessavoid
