// The spine of the program: start-up, the exit clean-up and the two ways in
// which the program ends itself.
#pragma once

#include <cstdint>
#include <string_view>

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

// Runs the clean-up and ends the process with the exit code.
[[noreturn]] void EndProgram(int32_t exit_code);

// Shows the fatal-error box, skips ExitCleanup and ends the process with
// exit code 0xFFFFFFFF. Allocates nothing.
[[noreturn]] void ReportFatalError(const char* gbk_message, int32_t code);

// ReportFatalError with "分配 <bytes> 字节内存失败!".
[[noreturn]] void ReportAllocationFailure(uint64_t bytes);

}  // namespace tessavoid
