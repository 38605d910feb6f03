#include "platform/oleacc_api.h"

#include "platform/library.h"

namespace tessavoid::win {

namespace {

const OleaccApi* Load() {
  static OleaccApi api;
  const HMODULE module = LoadSystemLibrary(L"oleacc.dll");
  if (!module) return nullptr;
  const bool complete =
      BindExport(module, "CreateStdAccessibleObject", api.CreateStdAccessibleObject) &&
      BindExport(module, "LresultFromObject", api.LresultFromObject);
  return complete ? &api : nullptr;
}

}  // namespace

const OleaccApi* Oleacc() {
  static const OleaccApi* const api = Load();
  return api;
}

}  // namespace tessavoid::win
