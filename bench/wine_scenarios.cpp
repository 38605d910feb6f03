#include "bench/wine_scenarios.h"

namespace e2e {

const std::vector<Scenario>& DriverScenarios() {
  static const std::vector<Scenario> scenarios = {
      {L"bench-generation", BenchGenerationScenario},
      {L"bench-limits", BenchLimitsScenario},
      {L"bench-paste", BenchPasteScenario},
      {L"bench-startup", BenchStartupScenario},
  };
  return scenarios;
}

const std::vector<Command>& DriverCommands() {
  static const std::vector<Command> none;
  return none;
}

}  // namespace e2e
