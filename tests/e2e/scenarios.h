// The end-to-end scenarios of e2e_driver.exe, by name (scenarios.cpp).
#pragma once

#include "wine_harness/scenario.h"

namespace e2e {

// e2e_driver accessible-host: a box that answers with the system's own
// accessible object, until it is closed; the accessibility scenario's
// measure of what COM itself costs.
int ServeAccessibleObject();

// Scenario groups, one file each.
void LayoutScenario(const Context&);
void DpiScenario(const Context&);
void GenerationScenario(const Context&);
void KeyboardScenario(const Context&);
void MinimizeFocusScenario(const Context&);
void MinimizedKeysScenario(const Context&);
void ExitScenario(const Context&);
void ListButtonsScenario(const Context&);
void DuplicateRemovalScenario(const Context&);
void GatePassScenario(const Context&);
void GateFailScenario(const Context&);
void ReleaseScenario(const Context&);
void OwnPrefixScenario(const Context&);
void SkinDeployScenario(const Context&);
void SkinLeftoversScenario(const Context&);
void SkinFatalScenario(const Context&);
void PlantedLibrariesScenario(const Context&);
void CaptionScenario(const Context&);
void EngineScenario(const Context&);
void AccessibilityScenario(const Context&);
void GlyphScenario(const Context&);
void PasteScenario(const Context&);
void BusyScenario(const Context&);
void CheckReportScenario(const Context&);
void SubclassTableScenario(const Context&);

}  // namespace e2e
