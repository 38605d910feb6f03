// The spine of the program: start-up, the exit clean-up and the two ways in
// which the program ends itself.
#pragma once

#include <cstdint>

namespace tessavoid {

// Runs in the main window's creation event, after the controls exist and
// before the window is first shown: attaches the skin, seeds the random
// generator and passes the version gate. An error of the skin is reported
// through ReportFatalError; a version page that does not name the program
// is told and ends the program with exit code 0. Either ends the process
// here, before the window is ever shown.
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

// Shows the fatal-error box, skips the exit clean-up and ends the process
// with exit code 0xFFFFFFFF. Allocates nothing.
[[noreturn]] void ReportFatalError(const char* gbk_message, int32_t code);

// ReportFatalError with "分配 <bytes> 字节内存失败!".
[[noreturn]] void ReportAllocationFailure(uint64_t bytes);

}  // namespace tessavoid
