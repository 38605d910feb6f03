// Scoped owners of Win32 handles: one small class per kind of handle, each
// releasing what it holds when it goes out of scope. Header only, so that
// the program, its tools and the skin engine share them.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <type_traits>
#include <utility>

namespace tessavoid::win {

// A handle that one call releases: released at scope end, or handed on
// with Detach, or moved to another owner. `Release` is a function object
// that releases a handle of type T.
template <typename T, typename Release>
class ScopedResource {
 public:
  explicit ScopedResource(T handle = nullptr) : handle_(handle) {}
  ~ScopedResource() { Reset(); }
  ScopedResource(ScopedResource&& other) noexcept : handle_(other.Detach()) {}
  ScopedResource& operator=(ScopedResource&& other) noexcept {
    if (this != &other) Reset(other.Detach());
    return *this;
  }
  ScopedResource(const ScopedResource&) = delete;
  ScopedResource& operator=(const ScopedResource&) = delete;

  T get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset(T handle = nullptr) {
    if (handle_) Release()(handle_);
    handle_ = handle;
  }
  T Detach() { return std::exchange(handle_, nullptr); }
  // Where a call that hands out a new handle writes it: what is held now
  // is released first.
  T* Receive() {
    Reset();
    return &handle_;
  }

 private:
  T handle_;
};

struct GdiObjectRelease {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct MemoryDcRelease {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct GlobalRelease {
  void operator()(HGLOBAL block) const { GlobalFree(block); }
};
struct IconRelease {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct ComRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};

// A GDI object (pen, brush, font, bitmap), deleted at scope end.
template <typename T>
using ScopedGdiObject = ScopedResource<T, GdiObjectRelease>;
using ScopedPen = ScopedGdiObject<HPEN>;
using ScopedBrush = ScopedGdiObject<HBRUSH>;
using ScopedFont = ScopedGdiObject<HFONT>;
using ScopedBitmap = ScopedGdiObject<HBITMAP>;

// A memory DC from CreateCompatibleDC, deleted at scope end.
using ScopedMemoryDc = ScopedResource<HDC, MemoryDcRelease>;

// A global memory block, freed at scope end unless it has been handed to
// the system: call Detach only once the system has taken it (for the
// clipboard, after SetClipboardData succeeded).
using ScopedGlobal = ScopedResource<HGLOBAL, GlobalRelease>;

// An icon loaded with LoadImage (not a shared one), destroyed at scope end.
using ScopedIcon = ScopedResource<HICON, IconRelease>;

// A COM interface pointer that holds one reference, released at scope end.
template <typename T>
class ScopedComPtr : public ScopedResource<T*, ComRelease> {
 public:
  using ScopedResource<T*, ComRelease>::ScopedResource;
  T* operator->() const { return this->get(); }
  T& operator*() const { return *this->get(); }
  // For the `void**` out-parameter of QueryInterface and its kin.
  void** ReceiveVoid() { return reinterpret_cast<void**>(this->Receive()); }
};

// A critical section, initialised with the object and deleted with it.
class CriticalSection {
 public:
  CriticalSection() { InitializeCriticalSection(&section_); }
  ~CriticalSection() { DeleteCriticalSection(&section_); }
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  CRITICAL_SECTION* get() { return &section_; }

 private:
  CRITICAL_SECTION section_;
};

// A critical section held for the scope: entered on construction, left at
// scope end.
class ScopedLock {
 public:
  explicit ScopedLock(CriticalSection& section) : section_(section.get()) {
    EnterCriticalSection(section_);
  }
  ~ScopedLock() { LeaveCriticalSection(section_); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

 private:
  CRITICAL_SECTION* section_;
};

// An object selected into a DC; the previous selection comes back at scope
// end. The object itself stays with its owner.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A window's DC from GetWindowDC (the whole window) or GetDC (its client
// area, or the screen for a null window), released at scope end.
class ScopedWindowDc {
 public:
  enum Area { kWholeWindow, kClientArea };
  explicit ScopedWindowDc(HWND window, Area area = kWholeWindow)
      : window_(window), dc_(area == kWholeWindow ? GetWindowDC(window) : GetDC(window)) {}
  ~ScopedWindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  ScopedWindowDc(const ScopedWindowDc&) = delete;
  ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;

  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// A kernel handle (a file, a process, an event), closed at scope end, or
// handed on with Detach, or moved to another owner. Both null and
// INVALID_HANDLE_VALUE count as no handle.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle = nullptr) : handle_(handle) {}
  ~ScopedHandle() { Reset(); }
  ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.Detach()) {}
  ScopedHandle& operator=(ScopedHandle&& other) noexcept {
    if (this != &other) Reset(other.Detach());
    return *this;
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  explicit operator bool() const { return valid(); }
  // Closes the handle; false when closing failed (a file's last write may
  // only fail here).
  bool Close() {
    const bool ok = !valid() || CloseHandle(handle_) != FALSE;
    handle_ = nullptr;
    return ok;
  }
  void Reset(HANDLE handle = nullptr) {
    Close();
    handle_ = handle;
  }
  // The handle, no longer owned here: the caller closes it.
  HANDLE Detach() { return std::exchange(handle_, nullptr); }

 private:
  HANDLE handle_;
};
static_assert(std::is_nothrow_move_constructible_v<ScopedHandle> &&
                  std::is_nothrow_move_assignable_v<ScopedHandle> &&
                  !std::is_copy_constructible_v<ScopedHandle> &&
                  !std::is_copy_assignable_v<ScopedHandle>,
              "a handle has one owner at a time, and moves to the next");

// The wait cursor while a long operation runs; the previous cursor comes
// back at scope end.
class ScopedWaitCursor {
 public:
  ScopedWaitCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
  ~ScopedWaitCursor() { SetCursor(previous_); }
  ScopedWaitCursor(const ScopedWaitCursor&) = delete;
  ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

 private:
  HCURSOR previous_;
};

}  // namespace tessavoid::win
