// The two ways in which the program ends itself. Declared here, below every
// layer that needs them, and provided by the program (app/program.cpp), so
// that no lower layer includes from app/.
#pragma once

#include <cstdint>

namespace tessavoid {

// Runs the clean-up and ends the process with the exit code.
[[noreturn]] void EndProgram(int32_t exit_code);

// Shows the fatal-error box, skips the exit clean-up and ends the process
// with exit code 0xFFFFFFFF. Allocates nothing.
[[noreturn]] void ReportFatalError(const char* gbk_message, int32_t code);

}  // namespace tessavoid
