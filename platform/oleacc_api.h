// The Active Accessibility functions that the program calls, loaded at run
// time from System32: the program does not import the library, so that no
// copy of it beside the executable is ever loaded in its place.
#pragma once

#include <windows.h>
#include <oleacc.h>

namespace tessavoid::win {

struct OleaccApi {
  decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject;
  decltype(&::LresultFromObject) LresultFromObject;
};

// The table, loaded on first use; nullptr when oleacc.dll is missing from
// System32 or lacks one of the functions.
const OleaccApi* Oleacc();

}  // namespace tessavoid::win
