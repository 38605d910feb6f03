#include "scenarios.h"

namespace e2e {

const Driver& ThisDriver() {
  static const Driver driver{{
      {L"layout", LayoutScenario},
      {L"dpi", DpiScenario},
      {L"generation", GenerationScenario},
      {L"keyboard", KeyboardScenario},
      {L"minimize-focus", MinimizeFocusScenario},
      {L"minimized-keys", MinimizedKeysScenario},
      {L"exit", ExitScenario},
      {L"list-buttons", ListButtonsScenario},
      {L"remove-duplicates", DuplicateRemovalScenario},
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
      {L"busy", BusyScenario},
      {L"check-report", CheckReportScenario},
      {L"subclass-table", SubclassTableScenario},
  }, {
      {L"accessible-host", ServeAccessibleObject},
  }};
  return driver;
}

}  // namespace e2e
