// Under Wine: start-up of TessavoID.exe, from the start of its process until
// its main window is visible and the process waits for input, against the
// floor program bench_startup_floor.exe, which does only the required work
// (OLE, the one read of the version page, loading the engine, the window
// with its eleven plain controls), and against the floor with pieces of the
// program's own start-up added one at a time.
//
// Usage: bench_driver.exe bench-startup PATH\TessavoID.exe PATH\bench_startup_floor.exe [runs=15]
// The floor is copied beside the program, where the program's first start
// has written the engine. The runs of all variants take turns, so that a
// busy moment of the machine falls on all of them; each prints the median,
// the fastest and the slowest run, and its ratio to the floor.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/wine_scenarios.h"
#include "common/paths.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

constexpr DWORD kPollMs = 2;

struct Run {
  double visible = 0;  // seconds from the process's start until the window is visible
  double idle = 0;     // ... and the process waits for input
  bool ok = false;
};

// One start: polls every few milliseconds for the visible window, then
// for the process to wait for input; then closes the window.
Run StartOnce(const std::wstring& exe, const std::wstring& arguments) {
  Run run;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  std::wstring command = L"\"" + exe + L"\"";
  if (!arguments.empty()) command += L" " + arguments;
  LARGE_INTEGER start, now;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    return run;
  }
  HWND window = nullptr;
  for (int polls = 0; polls < 10000; ++polls) {
    if (!window && (window = FindProcessWindow(info.dwProcessId, tessavoid::kMainWindowClass,
                                           nullptr)) != nullptr) {
      QueryPerformanceCounter(&now);
      run.visible = SecondsBetween(start, now);
    }
    if (window && WaitForInputIdle(info.hProcess, 0) == 0) {
      QueryPerformanceCounter(&now);
      run.idle = SecondsBetween(start, now);
      run.ok = true;
      break;
    }
    if (WaitForSingleObject(info.hProcess, kPollMs) == WAIT_OBJECT_0) break;
  }
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(info.hProcess, 99);
    WaitForSingleObject(info.hProcess, 5000);
    run.ok = false;
  }
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return run;
}

struct Variant {
  const char* name;
  bool floor;
  const wchar_t* steps;
  std::vector<double> visible, idle;
};

}  // namespace

void BenchStartupScenario(const Context& context) {
  if (context.args.empty()) return Check(false, "the floor program is given");
  const int runs = context.args.size() > 1 ? std::max(1, _wtoi(context.args[1].c_str())) : 15;
  const std::wstring floor = tessavoid::JoinPath(tessavoid::FolderOf(context.exe),
                                                 L"bench_startup_floor.exe");
  if (!CopyFileW(context.args[0].c_str(), floor.c_str(), FALSE)) {
    return Check(false, "copy the floor beside the program");
  }

  std::vector<Variant> variants = {
      {"TessavoID.exe", false, L"", {}, {}},
      {"floor", true, L"", {}, {}},
      {"floor + restrict", true, L"restrict", {}, {}},
      {"floor + icon", true, L"icon", {}, {}},
      {"floor + attach", true, L"attach", {}, {}},
      {"floor + all three", true, L"restrict icon attach", {}, {}},
  };
  // The first start writes the engine; one more of each warms the caches.
  for (int warm = 0; warm < 2; ++warm) {
    for (const Variant& v : variants) {
      if (!StartOnce(v.floor ? floor : context.exe, v.steps).ok) {
        return Check(false, std::string("start ") + v.name);
      }
    }
  }
  for (int round = 0; round < runs; ++round) {
    for (Variant& v : variants) {
      const Run run = StartOnce(v.floor ? floor : context.exe, v.steps);
      if (!run.ok) return Check(false, std::string("start ") + v.name);
      v.visible.push_back(run.visible);
      v.idle.push_back(run.idle);
    }
  }

  const double floor_idle = Median(variants[1].idle);
  std::printf("start-up until the window is visible and idle, polled every %lu ms, %d runs\n",
              static_cast<unsigned long>(kPollMs), runs);
  std::printf("%-20s %9s %9s %9s %9s %7s\n", "", "visible", "idle", "fastest", "slowest",
              "ratio");
  for (const Variant& v : variants) {
    const auto [fastest, slowest] = std::minmax_element(v.idle.begin(), v.idle.end());
    std::printf("%-20s %7.1fms %7.1fms %7.1fms %7.1fms %7.2f\n", v.name,
                1000 * Median(v.visible), 1000 * Median(v.idle), 1000 * *fastest,
                1000 * *slowest, Median(v.idle) / floor_idle);
  }
  std::fflush(stdout);
}

}  // namespace e2e
