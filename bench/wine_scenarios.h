// The benchmark scenarios of bench_driver.exe, by name (wine_scenarios.cpp).
#pragma once

#include "wine_harness/scenario.h"

namespace e2e {

void BenchGenerationScenario(const Context&);
void BenchLimitsScenario(const Context&);
void BenchPasteScenario(const Context&);
void BenchStartupScenario(const Context&);
void BenchBoxScenario(const Context&);

}  // namespace e2e
