#include "bench/wine_scenarios.h"

namespace e2e {

const Driver& ThisDriver() {
  static const Driver driver{{
      {L"bench-generation", BenchGenerationScenario},
      {L"bench-limits", BenchLimitsScenario},
      {L"bench-paste", BenchPasteScenario},
      {L"bench-startup", BenchStartupScenario},
      {L"bench-box", BenchBoxScenario},
  }, {}};
  return driver;
}

}  // namespace e2e
