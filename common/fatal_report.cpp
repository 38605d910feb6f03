/*
 * Formats error texts with snprintf into the caller's buffer, cut to its capacity, and returns the
 * bytes written without the terminator; one wrapper sizes a std::string for this.
 */
#include "common/fatal_report.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace tessavoid {

size_t FormatFatalReport(char* out, size_t capacity, const char* message,
                         int32_t code) {
  if (capacity == 0) return 0;
  char code_part[64] = "";
  if (code != 0) {
    std::snprintf(code_part, sizeof code_part, "错误代码：%" PRId32 "\r\n\r\n", code);
  }
  const bool has_message = message != nullptr && message[0] != '\0';
  const int n = std::snprintf(out, capacity, "运行时出错!\r\n\r\n%s%s%s%s", code_part,
                              has_message ? "错误信息：" : "",
                              has_message ? message : "", has_message ? "\r\n" : "");
  if (n < 0) {
    out[0] = '\0';
    return 0;
  }
  // snprintf returns the length the whole text needs: with capacity 10 and n = 25, only 9 bytes
  // and the terminator were written.
  return static_cast<size_t>(n) < capacity ? static_cast<size_t>(n) : capacity - 1;
}

std::string FatalReportText(std::string_view message, int32_t code) {
  // The view need not end in a null, which %s needs; a null inside it ends the message there.
  const std::string text(message);
  // The 128 extra bytes cover the labels, the longest code and the terminator.
  std::string out(text.size() + 128, '\0');
  out.resize(FormatFatalReport(out.data(), out.size(), text.c_str(), code));
  return out;
}

size_t FormatAllocationFailure(char* out, size_t capacity, uint64_t bytes) {
  if (capacity == 0) return 0;
  const int n = std::snprintf(out, capacity, "分配 %" PRIu64 " 字节内存失败!", bytes);
  if (n < 0) {
    out[0] = '\0';
    return 0;
  }
  return static_cast<size_t>(n) < capacity ? static_cast<size_t>(n) : capacity - 1;
}

}  // namespace tessavoid
