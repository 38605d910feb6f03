// The skin engine library: loading it, handing it a skin, unloading it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/fatal_report.h"

namespace tessavoid {

// The engine's place: SkinH_EL.dll beside the executable.
std::wstring EnginePath();

// Loads the engine and finds its export, once: first the file beside the
// executable, then the bare name through the process's library search (which
// the program limits to System32 at start). The error, when neither loads or
// the one that loads lacks the export (it is unloaded again), names the file
// and the export.
std::optional<FatalError> LoadSkinEngine();

// Hands the engine `size` bytes at `skin` (null and 0 for none), an empty
// text and three zeros, loading it first. The error is that of loading, or
// code 6 when the export did not remove exactly its arguments.
std::optional<FatalError> AttachSkin(const unsigned char* skin, size_t size);

// Unloads the engine library.
void ReleaseSkinEngine();

}  // namespace tessavoid
