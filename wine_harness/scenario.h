// What a driver executable runs: its scenarios, each run as
//   DRIVER.exe SCENARIO PATH\TessavoID.exe [ARGS...]
// and its own commands that drive no program (DRIVER.exe COMMAND). The
// harness's main (driver_main.cpp) finds them in the tables that each
// driver defines once (ThisDriver), beside its scenarios.
#pragma once

#include <string>
#include <vector>

#include "app/control_table.h"

namespace e2e {

// The scenarios name the program's controls by their ids: ids::kNameList.
namespace ids = tessavoid::ids;

struct Context {
  std::wstring exe;                // full path of TessavoID.exe
  std::vector<std::wstring> args;  // extra arguments of the scenario
};

struct Scenario {
  const wchar_t* name;
  void (*run)(const Context&);
};

// A command of one driver alone, with no arguments; its exit code.
struct Command {
  const wchar_t* name;
  int (*run)();
};

struct Driver {
  std::vector<Scenario> scenarios;
  std::vector<Command> commands;
};

// This driver's tables: defined by each driver executable.
const Driver& ThisDriver();

}  // namespace e2e
