// Carrying and deploying the skin engine, and attaching a built-in skin.
#pragma once

namespace tessavoid {

// Writes SkinH_EL.dll beside the executable when no entry of that name is
// there, hidden, whole or not at all (written under a temporary name, then
// renamed into place). Reports nothing.
void DeploySkinEngine();

// Deploys the engine, then hands it a private copy of built-in skin `number`
// (1 to kSkinCount; any other number hands the null address and 0). A missing
// engine or export, or an export that does not remove its arguments, ends
// the program through ReportFatalError.
void ApplyBuiltInSkin(int number);

// Unloads the engine library at exit, after ExitCleanup.
void ReleaseSkinEngine();

}  // namespace tessavoid
