// Drives TessavoID.exe from a second Windows process, as a user would: the
// whole harness in one include, for the scenarios of tests and benchmarks.
//   checks.h        the checks, and values as a failure prints them
//   process.h       the program's process: its start, windows, end, files
//   window_texts.h  windows found and texts read from outside, message boxes
//   input.h         keys, the pointer, clicks
//   clipboard.h     the clipboard, from the driver's side
//   sending.h       messages sent from threads of the driver's own
//   waits.h         waits for the program, and the readings of timings
#pragma once

#include "wine_harness/checks.h"
#include "wine_harness/clipboard.h"
#include "wine_harness/input.h"
#include "wine_harness/process.h"
#include "wine_harness/sending.h"
#include "wine_harness/waits.h"
#include "wine_harness/window_texts.h"
