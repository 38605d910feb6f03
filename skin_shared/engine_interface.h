// What the program and its skin engine agree on: the engine's file name,
// the one export the program calls, and how it is called.
#pragma once

// The build names the engine's file (TESSAVOID_ENGINE_FILE, from the CMake
// variable TESSAVOID_ENGINE_NAME), so that the library it builds and the
// name the program looks for are one.
#ifndef TESSAVOID_ENGINE_FILE
#error "TESSAVOID_ENGINE_FILE must name the engine's file"
#endif

#define TESSAVOID_ATTACH_EXPORT SkinH_AttachRes
#define TESSAVOID_NAME_OF(symbol) TESSAVOID_NAME_OF_EXPANDED(symbol)
#define TESSAVOID_NAME_OF_EXPANDED(symbol) #symbol

namespace tessavoid {

inline constexpr char kEngineFileName[] = TESSAVOID_ENGINE_FILE;
inline constexpr wchar_t kEngineFileNameWide[] = L"" TESSAVOID_ENGINE_FILE;
inline constexpr char kAttachExportName[] = TESSAVOID_NAME_OF(TESSAVOID_ATTACH_EXPORT);

#ifdef _WIN32
// The export: the skin's bytes and their count, an empty text and three
// zeros, in the standard calling convention; its result is not looked at.
using AttachResFunction = int(__stdcall*)(const unsigned char* skin, int size,
                                          const char* reserved_text, int reserved1,
                                          int reserved2, int reserved3);
#endif

}  // namespace tessavoid
