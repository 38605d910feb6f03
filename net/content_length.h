// The size of the buffer that an HTTP body is read into.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessavoid {

inline constexpr size_t kReadBufferDefault = 10240;
inline constexpr size_t kReadBufferMax = 102400;

// The announced length plus one, at most kReadBufferMax, when the
// Content-Length header is a decimal number from 1 to 2^64 - 1 (spaces
// around it allowed); kReadBufferDefault for anything else: no header, 0, a
// sign, other characters, or a number out of that range.
size_t ReadBufferSizeFor(std::string_view content_length);

}  // namespace tessavoid
