#include "scenarios.h"

#include <cwchar>

namespace e2e {

namespace {

const Scenario kScenarios[] = {
    {L"layout", LayoutScenario},
    {L"dpi", DpiScenario},
    {L"generation", GenerationScenario},
    {L"keyboard", KeyboardScenario},
    {L"minimize-focus", MinimizeFocusScenario},
    {L"exit", ExitScenario},
    {L"list-buttons", ListButtonsScenario},
    {L"gate-pass", GatePassScenario},
    {L"gate-fail", GateFailScenario},
    {L"release", ReleaseScenario},
    {L"own-prefix", OwnPrefixScenario},
    {L"skin-deploy", SkinDeployScenario},
    {L"skin-links", SkinLeftoversScenario},
    {L"skin-fatal", SkinFatalScenario},
    {L"planted-libraries", PlantedLibrariesScenario},
    {L"caption", CaptionScenario},
    {L"engine", EngineScenario},
    {L"accessibility", AccessibilityScenario},
    {L"glyphs", GlyphScenario},
    {L"paste", PasteScenario},
    {L"check-report", CheckReportScenario},
    {L"bench-generation", BenchGenerationScenario},
    {L"bench-limits", BenchLimitsScenario},
    {L"bench-paste", BenchPasteScenario},
    {L"bench-startup", BenchStartupScenario},
};

}  // namespace

const Scenario* FindScenario(const wchar_t* name) {
  for (const Scenario& s : kScenarios) {
    if (std::wcscmp(s.name, name) == 0) return &s;
  }
  return nullptr;
}

}  // namespace e2e
