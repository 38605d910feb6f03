// Loading libraries: the system's from System32 only, the program's own
// by path, held by an owner that frees them.
#pragma once

#include <windows.h>

#include <string>

#include "platform/scoped_win.h"

namespace tessavoid::win {

// A function of a system library that the process has loaded, by name, or
// nullptr where this Windows lacks it: for the functions that only newer
// systems have.
template <typename Function>
Function SystemFunction(const wchar_t* module, const char* name) {
  const HMODULE loaded = GetModuleHandleW(module);
  return loaded ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(loaded, name)))
                : nullptr;
}

// Limits where the process looks for libraries loaded by name, its own and
// those the system loads for it, to System32: no library from the
// executable's folder, the current folder or PATH. Call it first thing.
// Where the system lacks SetDefaultDllDirectories, the current folder at
// least is left out of the search.
void RestrictLibrarySearch();

// Loads the system library `name` (a bare file name) from System32 and from
// nowhere else; nullptr when it is not there. Every library that the
// program does not import statically comes through here. It stays loaded
// for the rest of the process.
HMODULE LoadSystemLibrary(const wchar_t* name);

// Sets `function` to the export `name` of `module`; false when there is none.
template <typename Function>
bool BindExport(HMODULE module, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return function != nullptr;
}

// Loads the system library `name` from System32 and fills `Api`, its
// table of functions, with `bind`; nullptr when the library is missing
// there or `bind` finds one of the functions missing. For one caller per
// table, which keeps what it returns: the table stays for the rest of the
// process.
template <typename Api>
const Api* LoadSystemApi(const wchar_t* name, bool (*bind)(HMODULE, Api&)) {
  static Api api;
  const HMODULE module = LoadSystemLibrary(name);
  return module && bind(module, api) ? &api : nullptr;
}

struct LibraryRelease {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};

// A library that the program loaded itself, freed at scope end.
class Library : public ScopedResource<HMODULE, LibraryRelease> {
 public:
  // Loads `path`; false (and nothing held) when it does not load.
  bool Load(const std::wstring& path) {
    Reset(LoadLibraryW(path.c_str()));
    return get() != nullptr;
  }
  FARPROC Export(const char* name) const { return get() ? GetProcAddress(get(), name) : nullptr; }
};

}  // namespace tessavoid::win
