// Carrying and deploying the skin engine, and attaching a built-in skin.
#pragma once

#include <optional>

#include "common/fatal_report.h"

namespace tessavoid {

// Writes SkinH_EL.dll beside the executable when no entry of that name is
// there, hidden, whole or not at all (written under a temporary name, then
// renamed into place). Once the engine's place is taken, removes the
// temporary files that killed starts left there, known by their content,
// and nothing else. Reports nothing.
void DeploySkinEngine();

// Deploys the engine, then hands it a private copy of built-in skin `number`
// (1 to kSkinCount; any other number hands the null address and 0). The
// error of a missing engine or export, or of an export that does not remove
// its arguments, is returned for the program to report; the copy is gone by
// then. The engine stays loaded until ReleaseSkinEngine (skin_loader/engine_loader.h).
std::optional<FatalError> ApplyBuiltInSkin(int number);

}  // namespace tessavoid
