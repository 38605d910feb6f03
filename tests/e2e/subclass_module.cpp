// The test library of the subclass-table scenario: a second module, with a
// table of its own, whose kinds 'b' and 'd' chain on the driver's windows.
#include "subclass_kinds.h"

extern "C" __declspec(dllexport) const e2e::subclass_kinds::SubclassModule* SubclassModule() {
  return &e2e::subclass_kinds::Kinds<'b', 'd'>::kModule;
}
