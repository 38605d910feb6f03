// The chained subclass table on a window of the driver's own, as the
// program and the skin engine share a box: links of two modules, the
// driver's kinds 'a' and 'c' and the test library's 'b' and 'd', each
// module with its own table and the same ids. Installed in the order a, b,
// c, d, a message reaches d first and the window's own procedure last.
#include <windows.h>

#include <string>

#include "platform/library.h"
#include "scenarios.h"
#include "subclass_kinds.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

using subclass_kinds::kProbe;
using subclass_kinds::SubclassModule;

const wchar_t kClass[] = L"TessavoIDSubclassTest";
const std::string kAll = "abcd";

std::string g_log;
void Record(char name) { g_log += name; }

const SubclassModule* g_modules[2] = {};  // the driver's, the library's
const SubclassModule& ModuleOf(char name) { return *g_modules[name == 'b' || name == 'd']; }
int LiveStates() { return g_modules[0]->live_states() + g_modules[1]->live_states(); }

// What the window's own procedure saw of its end: the states alive at
// WM_DESTROY and at WM_NCDESTROY, and the kinds whose state was still found
// at WM_NCDESTROY.
struct End {
  int at_destroy = -1;
  int at_ncdestroy = -1;
  std::string found_at_ncdestroy;
};
End g_end;

LRESULT CALLBACK OwnProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kProbe:
      Record('.');
      return '.';
    case WM_DESTROY:
      g_end.at_destroy = LiveStates();
      break;
    case WM_NCDESTROY:
      g_end.at_ncdestroy = LiveStates();
      for (char name : kAll) {
        if (ModuleOf(name).has(window, name)) g_end.found_at_ncdestroy += name;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A procedure as the checks print it.
const void* Address(WNDPROC proc) { return reinterpret_cast<const void*>(proc); }

WNDPROC ProcOf(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

// A window of the driver's class, with the links of the chain. The chain is
// the names of its links in the order installed; a link removed leaves it.
struct Chained {
  HWND window = CreateWindowExW(0, kClass, L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  std::string chain;
  // For each name, the window's procedure before and after it was installed.
  WNDPROC found[4] = {};
  WNDPROC own[4] = {};

  bool Install(char name) {
    const WNDPROC before = ProcOf(window);
    if (!ModuleOf(name).install(window, name)) return false;
    found[name - 'a'] = before;
    own[name - 'a'] = ProcOf(window);
    chain += name;
    return true;
  }
  // The procedure that a message reaches first once every link that was
  // removed has left the chain.
  WNDPROC Front() const { return chain.empty() ? OwnProc : own[chain.back() - 'a']; }
};

// The links that saw a probe, in order, with '.' for the window's own
// procedure, then '=' and what the window answered ("0" for nothing).
std::string Probe(HWND window, char answering = 0) {
  g_log.clear();
  const LRESULT answer = SendMessageW(window, kProbe, static_cast<WPARAM>(answering), 0);
  return g_log + "=" + (answer ? std::string(1, static_cast<char>(answer)) : "0");
}

// What a probe of the chain must give: every link from the last installed
// on, up to the one that answers it, or else the window's own procedure.
std::string Expected(const std::string& chain, char answering = 0) {
  std::string seen(chain.rbegin(), chain.rend());
  const size_t at = answering ? seen.find(answering) : std::string::npos;
  if (at != std::string::npos) return seen.substr(0, at + 1) + "=" + answering;
  return seen + ".=.";
}

void CheckProbe(HWND window, const std::string& chain, const std::string& when, char answering = 0) {
  CHECK_EQ(Probe(window, answering), Expected(chain, answering), when + ": the path of a probe");
}

void CheckLive(int want, const std::string& when) {
  CHECK_EQ(LiveStates(), want, when + ": states alive");
}

// Destroys the window: its states are alive up to WM_DESTROY and freed,
// each once, by its own WM_NCDESTROY.
void CheckDestroy(Chained& c, const std::string& when) {
  g_end = End();
  const int links = static_cast<int>(c.chain.size());
  DestroyWindow(c.window);
  CHECK_EQ(g_end.at_destroy, links, when + ": states alive at WM_DESTROY");
  CHECK_EQ(g_end.at_ncdestroy, 0, when + ": states alive at the window's own WM_NCDESTROY");
  CHECK_EQ(g_end.found_at_ncdestroy, std::string(),
           when + ": kinds still found at the window's own WM_NCDESTROY");
  CHECKED(CheckLive(0, when + ", once destroyed"));
}

Chained InstallAll(const std::string& when) {
  Chained c;
  CHECK_TRUE(c.window != nullptr, when + ": the window is made");
  for (char name : kAll) {
    CHECK_TRUE(c.Install(name), when + ": link " + std::string(1, name) + " installed");
  }
  CHECKED(CheckLive(4, when));
  return c;
}

// The order of the chain, and links that answer a message themselves.
void CheckOrder() {
  Chained c = CHECKED(InstallAll("order"));
  CHECKED(CheckProbe(c.window, c.chain, "four links"));
  for (char answering : kAll) {
    CHECKED(CheckProbe(c.window, c.chain, std::string("link ") + answering + " answers",
                       answering));
  }
  CHECKED(CheckProbe(c.window, c.chain, "after the answered probes"));
  CHECKED(CheckDestroy(c, "four links"));
}

// Removal in each order; after each the window answers through the links
// left, the window's procedure is the one the removed link found when it was
// the window's own (and is left alone otherwise), and after a message it is
// the front link's, or the window's own once all are gone. A window with
// every link removed takes them all again; one with some removed is
// destroyed with the others.
void CheckRemoval() {
  const char* const kOrders[] = {"dcba", "abcd", "bdac", "cadb", "ac", "db"};
  for (const std::string order : kOrders) {
    const std::string when = "removed in the order " + order;
    Chained c = CHECKED(InstallAll(when));
    for (char name : order) {
      const std::string step = when + ", " + name + " removed";
      const WNDPROC before = ProcOf(c.window);
      const bool was_front = before == c.own[name - 'a'];
      ModuleOf(name).remove(c.window, name);
      c.chain.erase(c.chain.find(name), 1);
      const WNDPROC want_now = was_front ? c.found[name - 'a'] : before;
      CHECK_EQ(Address(ProcOf(c.window)), Address(want_now), step + ": the window's procedure");
      CHECK_TRUE(!ModuleOf(name).has(c.window, name), step + ": its state is no longer found");
      CHECKED(CheckLive(static_cast<int>(c.chain.size()), step));
      CHECKED(CheckProbe(c.window, c.chain, step));
      CHECK_EQ(Address(ProcOf(c.window)), Address(c.Front()),
               step + ": the window's procedure after a message");
    }
    if (c.chain.empty()) {
      for (char name : kAll) {
        CHECK_TRUE(c.Install(name), when + ": link " + std::string(1, name) + " installed again");
      }
      CHECKED(CheckProbe(c.window, c.chain, when + ", all installed again"));
    }
    CHECKED(CheckDestroy(c, when));
  }
}

// A second link of a kind is refused, its state freed and the chain left as
// it was: on a window that has the link, and on one whose link was removed
// behind another while its procedure still passes messages on.
void CheckRefused() {
  struct Case {
    const char* what;
    const char* removed;  // before installing again
    char again;
  };
  const Case kCases[] = {
      {"the driver's kind installed twice", "", 'a'},
      {"the library's kind installed twice", "", 'b'},
      {"the library's kind, removed behind others, installed again", "b", 'b'},
      {"the driver's kind, removed behind others, installed again", "a", 'a'},
  };
  for (const Case& k : kCases) {
    Chained c = CHECKED(InstallAll(k.what));
    for (const char* r = k.removed; *r; ++r) {
      ModuleOf(*r).remove(c.window, *r);
      c.chain.erase(c.chain.find(*r), 1);
    }
    const WNDPROC before = ProcOf(c.window);
    const int live = LiveStates();
    CHECK_TRUE(!ModuleOf(k.again).install(c.window, k.again), std::string(k.what) + ": refused");
    CHECK_EQ(Address(ProcOf(c.window)), Address(before),
             std::string(k.what) + ": the window's procedure, unchanged");
    CHECKED(CheckLive(live, std::string(k.what) + ", the refused state freed"));
    CHECKED(CheckProbe(c.window, c.chain, k.what));
    CHECKED(CheckDestroy(c, k.what));
  }
}

}  // namespace

// e2e_driver subclass-table PATH\TessavoID.exe subclass_module.dll
void SubclassTableScenario(const Context& context) {
  if (context.args.empty()) {
    CHECK_TRUE(false, "usage: subclass-table EXE subclass_module.dll");
    return;
  }
  const HMODULE library = LoadLibraryW(context.args[0].c_str());
  const SubclassModule* (*library_module)() = nullptr;
  CHECK_TRUE(library && tessavoid::win::BindExport(library, "SubclassModule", library_module),
             "the test library loads and has its module");
  if (!library_module) return;
  g_modules[0] = &subclass_kinds::Kinds<'a', 'c'>::kModule;
  g_modules[1] = library_module();
  for (const SubclassModule* module : g_modules) module->start(Record);

  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = OwnProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClass;
  CHECK_TRUE(RegisterClassW(&window_class) != 0, "the window class is registered");

  CheckOrder();
  CheckRemoval();
  CheckRefused();
}

}  // namespace e2e
