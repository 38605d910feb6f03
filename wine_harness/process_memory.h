// What another process holds, read from outside: its committed private
// memory, allocation by allocation, and its handles.
#pragma once

#include <windows.h>

#include <map>

namespace e2e {

// Handles of the process, from the system's handle list where
// GetProcessHandleCount reports none (Wine's reports 0 for every process).
DWORD HandleCount(HANDLE process, DWORD process_id);

// The process's committed private memory by allocation (Wine's
// GetProcessMemoryInfo reports none). An allocation that holds a guard page
// is a thread's stack.
struct Allocation {
  SIZE_T committed = 0;
  const BYTE* end = nullptr;
  bool guard = false;
  bool whole = true;  // committed from end to end
};
struct MemoryReading {
  std::map<const void*, Allocation> allocations;
  SIZE_T committed = 0;
};
MemoryReading ReadMemory(HANDLE process);

// The reading once the process's memory holds still: COM frees some of
// what a burst of calls used a little later.
MemoryReading SettledMemory(HANDLE process);

// The committed memory that is not the threads' stacks: the system starts
// and ends threads to serve calls as it pleases, each with megabytes of
// stacks. A stack is an allocation with a guard page, or one of 1 MiB or
// more committed whole (Wine commits a thread's stacks whole, its stack for
// the system's own side without a guard page); a heap, or memory that a
// program leaks, is committed a part at a time.
SIZE_T CommittedOutsideStacks(const MemoryReading& reading);

}  // namespace e2e
