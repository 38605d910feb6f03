// A loaded DLL, unloaded when the object goes.
#pragma once

#include <windows.h>

#include <string>

namespace tessavoid::win {

class Library {
 public:
  Library() = default;
  ~Library() { Reset(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Loads `path`; false (and nothing held) when it does not load.
  bool Load(const std::wstring& path) {
    Reset();
    module_ = LoadLibraryW(path.c_str());
    return module_ != nullptr;
  }
  void Reset() {
    if (module_) FreeLibrary(module_);
    module_ = nullptr;
  }
  bool loaded() const { return module_ != nullptr; }
  FARPROC Export(const char* name) const {
    return module_ ? GetProcAddress(module_, name) : nullptr;
  }

 private:
  HMODULE module_ = nullptr;
};

}  // namespace tessavoid::win
