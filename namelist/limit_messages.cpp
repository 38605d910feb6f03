/*
 * Each notice with a number is formatted in a stack buffer and returned as a string; a list or
 * paste in which nothing fitted gets its own wording.
 */
#include "namelist/limit_messages.h"

#include <cinttypes>
#include <cstdio>

namespace tessavoid {

std::string ListCutMessage(uint64_t names) {
  if (names == 0) return "列表已达上限，一个名字也放不下。";
  char message[128];
  // PRIu64 matches uint64_t whichever integer type the platform uses for it.
  std::snprintf(message, sizeof message, "列表已达上限，只生成了前 %" PRIu64 " 个名字。", names);
  return message;
}

std::string PasteCutMessage(uint64_t chars, uint64_t total_chars) {
  char message[160];
  if (chars == 0) {
    // This wording holds one number, the total; the other takes `chars` first, then the total.
    std::snprintf(message, sizeof message,
                  "框中文字已达上限，粘贴的文字一个字符也放不下（共 %" PRIu64 " 个）。", total_chars);
  } else {
    std::snprintf(message, sizeof message,
                  "粘贴的文字太长，只粘贴了前 %" PRIu64 " 个字符（共 %" PRIu64 " 个）。", chars,
                  total_chars);
  }
  return message;
}

std::string DuplicatesLeftMessage(uint64_t lines) {
  char message[160];
  std::snprintf(message, sizeof message,
                "时间不够，未能去掉全部重复的行：前 %" PRIu64 " 行已去重，其余的行保持原样。", lines);
  return message;
}

}  // namespace tessavoid
