/*
 * Binds the exports once, on first use, and gives later callers the same result.
 */
#include "platform/oleacc_api.h"

#include "platform/library.h"

namespace tessavoid::win {

namespace {

bool Bind(HMODULE module, OleaccApi& api) {
  return BindExport(module, "CreateStdAccessibleObject", api.CreateStdAccessibleObject) &&
         BindExport(module, "LresultFromObject", api.LresultFromObject);
}

}  // namespace

const OleaccApi* Oleacc() {
  // A failed load is kept as nullptr and not tried again.
  static const OleaccApi* const api = LoadSystemApi(L"oleacc.dll", Bind);
  return api;
}

}  // namespace tessavoid::win
