// The text of the fatal-error box, and the allocation-failure message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessavoid {

// An error that the program cannot go on from, as its fatal-error box tells
// it. A lower layer returns it; the program shows it and ends.
struct FatalError {
  std::string message;  // GBK, may be empty
  int32_t code = 0;     // 0 for none
};

// "运行时出错!\r\n\r\n", then "错误代码：<code>\r\n\r\n" when code is not 0,
// then "错误信息：<message>\r\n" when the message is not empty.
std::string FatalReportText(std::string_view message, int32_t code);

// The same into a fixed buffer, for reporting when memory has run out.
// Writes at most `capacity` bytes including the NUL; returns the length.
size_t FormatFatalReport(char* out, size_t capacity, const char* message,
                         int32_t code);

// "分配 <bytes> 字节内存失败!" into a fixed buffer; returns the length.
size_t FormatAllocationFailure(char* out, size_t capacity, uint64_t bytes);

}  // namespace tessavoid
