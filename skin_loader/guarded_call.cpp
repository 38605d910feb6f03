#include "skin_loader/guarded_call.h"

#include <cstddef>

namespace tessavoid {

namespace {

struct CallFrame {
  uint32_t args[6];       // offset 0
  const void* function;   // 24
  uint32_t esp_before;    // 28
  uint32_t esp_after;     // 32
  uint32_t result;        // 36
};
static_assert(offsetof(CallFrame, function) == 24 && offsetof(CallFrame, result) == 36,
              "the assembly below addresses the frame by these offsets");

}  // namespace

GuardedResult CallStdcall6(const void* function, const uint32_t (&args)[6]) {
  CallFrame frame = {{args[0], args[1], args[2], args[3], args[4], args[5]}, function, 0, 0, 0};
  // esi holds the frame: it is callee-saved, so it survives the call.
  asm volatile(
      "movl %%esp, 28(%%esi)\n\t"
      "pushl 20(%%esi)\n\t"
      "pushl 16(%%esi)\n\t"
      "pushl 12(%%esi)\n\t"
      "pushl 8(%%esi)\n\t"
      "pushl 4(%%esi)\n\t"
      "pushl 0(%%esi)\n\t"
      "call *24(%%esi)\n\t"
      "movl %%esp, 32(%%esi)\n\t"
      "movl %%eax, 36(%%esi)\n\t"
      "movl 28(%%esi), %%esp\n\t"
      :
      : "S"(&frame)
      : "eax", "ecx", "edx", "memory", "cc");
  return {frame.result, frame.esp_after == frame.esp_before};
}

}  // namespace tessavoid
