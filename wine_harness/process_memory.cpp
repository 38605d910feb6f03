/*
 * Measures another process from outside, through its handle or id. ReadMemory walks the address
 * space into a MemoryReading, SettledMemory repeats that walk until two totals agree, and
 * CommittedOutsideStacks sums a reading without what looks like stacks. HandleCount stands apart
 * and returns 0 when both of its sources fail.
 */
#include "wine_harness/process_memory.h"

#include <winternl.h>

#include <set>
#include <vector>

namespace e2e {

DWORD HandleCount(HANDLE process, DWORD process_id) {
  DWORD count = 0;
  if (GetProcessHandleCount(process, &count) && count) return count;
  struct Entry {
    ULONG owner;
    BYTE type, flags;
    USHORT value;
    PVOID object;
    ULONG access;
  };
  struct List {
    ULONG count;
    Entry entries[1];
  };
  constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
  std::vector<BYTE> buffer(1 << 16);
  ULONG needed = 0;
  NTSTATUS status;
  // The list covers the whole system, so its size is unknown beforehand: the buffer doubles from
  // 64 KiB until the call stops reporting a length mismatch.
  while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                            static_cast<ULONG>(buffer.size()), &needed)) ==
         static_cast<NTSTATUS>(0xC0000004)) {  // STATUS_INFO_LENGTH_MISMATCH
    buffer.resize(buffer.size() * 2);
  }
  if (status < 0) return 0;
  const auto* list = reinterpret_cast<const List*>(buffer.data());
  for (ULONG i = 0; i < list->count; ++i) count += list->entries[i].owner == process_id;
  return count;
}

MemoryReading ReadMemory(HANDLE process) {
  MemoryReading reading;
  MEMORY_BASIC_INFORMATION region;
  const BYTE* at = nullptr;
  while (VirtualQueryEx(process, at, &region, sizeof region) == sizeof region) {
    const BYTE* next = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize;
    if (region.Type == MEM_PRIVATE && region.State != MEM_FREE) {
      // Regions split by state or protection share an AllocationBase, so they add up in one entry;
      // a single reserved region clears `whole`.
      Allocation& allocation = reading.allocations[region.AllocationBase];
      allocation.end = next;
      if (region.State == MEM_COMMIT) {
        allocation.committed += region.RegionSize;
        allocation.guard = allocation.guard || (region.Protect & PAGE_GUARD) != 0;
        reading.committed += region.RegionSize;
      } else {
        allocation.whole = false;
      }
    }
    // An address that does not advance would repeat the walk forever.
    if (next <= at) break;
    at = next;
  }
  return reading;
}

MemoryReading SettledMemory(HANDLE process) {
  MemoryReading last = ReadMemory(process);
  for (int i = 0; i < 20; ++i) {
    Sleep(500);
    MemoryReading now = ReadMemory(process);
    // Only the totals are compared; after 20 rounds, about 10 s, the last reading is returned even
    // if still changing.
    if (now.committed == last.committed) return now;
    last = std::move(now);
  }
  return last;
}

SIZE_T CommittedOutsideStacks(const MemoryReading& reading) {
  constexpr SIZE_T kStackAtLeast = 1 << 20;
  SIZE_T total = 0;
  for (const auto& [base, allocation] : reading.allocations) {
    // 1 MiB committed whole is skipped, while 512 KiB whole, or 2 MiB partly committed without a
    // guard page, counts.
    if (allocation.guard || (allocation.whole && allocation.committed >= kStackAtLeast)) continue;
    total += allocation.committed;
  }
  return total;
}

}  // namespace e2e
