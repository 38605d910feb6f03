// Calling an export in the standard Windows calling convention, with a check
// that the callee removed exactly its arguments from the stack.
#pragma once

#include <cstdint>

namespace tessavoid {

struct GuardedResult {
  uint32_t value;
  bool stack_balanced;  // the stack depth after the call equals that before the pushes
};

// Pushes the six arguments from the last to the first, calls `function`, and
// compares the stack pointer after the call with its value before the first
// push. The stack is restored either way.
GuardedResult CallStdcall6(const void* function, const uint32_t (&args)[6]);

}  // namespace tessavoid
