// Two kinds of chained subclass, built into each module that includes this
// header, so that each module puts its links in a table of its own: the
// driver's kinds are named 'a' and 'c', the test library's 'b' and 'd', with
// the same ids in both. A module is driven through a SubclassModule.
#pragma once

#include <windows.h>

#include "platform/window_subclass.h"

namespace e2e::subclass_kinds {

// Every link records its state's name and passes kProbe on; the link whose
// name is in wParam answers it itself with its name, passing nothing on.
constexpr UINT kProbe = WM_APP + 1;

// A module's kinds, as the driver calls them in either module.
struct SubclassModule {
  void (*start)(void (*record)(char));
  bool (*install)(HWND window, char name);
  void (*remove)(HWND window, char name);
  bool (*has)(HWND window, char name);  // the kind's state is found on the window
  int (*live_states)();                 // constructed and not yet destroyed
};

inline void (*g_record)(char) = nullptr;
inline int g_live = 0;

// A state that counts itself, copies and moves too.
struct Counted {
  explicit Counted(char n) : name(n) { ++g_live; }
  Counted(const Counted& other) : name(other.name) { ++g_live; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --g_live; }
  char name;
};

inline LRESULT HandleProbe(HWND window, Counted& state, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kProbe) {
    if (g_record) g_record(state.name);
    if (wparam == static_cast<WPARAM>(state.name)) return state.name;
  }
  return tessavoid::win::CallNext(window, message, wparam, lparam);
}

using First = tessavoid::win::Subclass<Counted, 1, HandleProbe>;
using Second = tessavoid::win::Subclass<Counted, 2, HandleProbe>;

// The kinds of the module whose names are `A` and `B`.
template <char A, char B>
struct Kinds {
  static void Start(void (*record)(char)) { g_record = record; }
  static bool Install(HWND window, char name) {
    if (name == A) return First::Install(window, Counted(A));
    if (name == B) return Second::Install(window, Counted(B));
    return false;
  }
  static void Remove(HWND window, char name) {
    if (name == A) First::Remove(window);
    if (name == B) Second::Remove(window);
  }
  static bool Has(HWND window, char name) {
    if (name == A) return First::Of(window) != nullptr;
    if (name == B) return Second::Of(window) != nullptr;
    return false;
  }
  static int LiveStates() { return g_live; }
  static constexpr SubclassModule kModule = {Start, Install, Remove, Has, LiveStates};
};

}  // namespace e2e::subclass_kinds
