// The spine of the program: start-up, the exit clean-up and the two ways in
// which the program ends itself.
#pragma once

#include <cstdint>

#include "common/program_end.h"

namespace tessavoid {

// Runs in the main window's creation event, after the controls exist and
// before the window is first shown.
void StartUp();

// Registered in the exit clean-up slot at start; never called directly.
void ExitCleanup();

// Stores ExitCleanup in the exit clean-up slot.
void RegisterExitCleanup();

// Marks that the message loop has been entered: from now on destroying the
// last window posts the quit request.
void SetLoopEntered();
bool LoopEntered();

// EndProgram and ReportFatalError: common/program_end.h.

// ReportFatalError with "分配 <bytes> 字节内存失败!".
[[noreturn]] void ReportAllocationFailure(uint64_t bytes);

}  // namespace tessavoid
