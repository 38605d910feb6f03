#include "app/program.h"

#include <windows.h>
#include <ole2.h>

#include <cstdlib>

#include "app/generate_list.h"
#include "common/exit_slot.h"
#include "common/fatal_report.h"
#include "common/seed.h"
#include "online/version_gate.h"
#include "platform/message_box.h"
#include "skin_loader/engine_loader.h"
#include "skin_loader/skin_deployment.h"
#include "skin_loader/skin_table.h"

namespace tessavoid {

namespace {

ExitSlot g_exit_slot;
SeedAccumulator g_seed_accumulator;
bool g_loop_entered = false;
bool g_platform_released = false;

void SeedRandomGenerator() {
  std::srand(g_seed_accumulator.NextSeed(GetTickCount()));
}

// What the platform holds for the process, released after ExitCleanup;
// OLE goes last. Released by hand on purpose: the program leaves through
// ExitProcess, so no destructor of a scoped owner would run.
void ReleasePlatform() {
  if (g_platform_released) return;
  g_platform_released = true;
  ReleaseSkinEngine();
  OleUninitialize();
}

void CleanUp() {
  g_exit_slot.RunOnce();
  ReleasePlatform();
}

}  // namespace

void StartUp() {
  // The last of the built-in skins.
  if (const auto error = ApplyBuiltInSkin(kSkinCount)) {
    ReportFatalError(error->message.c_str(), error->code);
  }
  SeedRandomGenerator();
  if (!VersionPageNamesProgram()) {
    win::ShowUntitledMessage(kVersionUpdatedMessage);
    EndProgram(0);
  }
}

void ExitCleanup() { ReleaseLastPickedChar(); }

void RegisterExitCleanup() { g_exit_slot.Set(&ExitCleanup); }

void SetLoopEntered() { g_loop_entered = true; }
bool LoopEntered() { return g_loop_entered; }

void EndProgram(int32_t exit_code) {
  CleanUp();
  ExitProcess(static_cast<UINT>(exit_code));
}

void ReportFatalError(const char* gbk_message, int32_t code) {
  static char report[4096];
  FormatFatalReport(report, sizeof report, gbk_message, code);
  win::ShowErrorBox(report);
  g_exit_slot.Clear();
  EndProgram(-1);
}

void ReportAllocationFailure(uint64_t bytes) {
  static char message[128];
  FormatAllocationFailure(message, sizeof message, bytes);
  ReportFatalError(message, 0);
}

}  // namespace tessavoid
