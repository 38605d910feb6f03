#include "engine/subclass.h"

#include <map>
#include <utility>

#include "platform/scoped_win.h"

namespace tessavoid::engine::subclass_table {

namespace {

using Key = std::pair<HWND, UINT_PTR>;

// Windows of any thread of the process may be dressed, so the table has a
// lock of its own.
tessavoid::win::CriticalSection g_lock;
std::map<Key, Link> g_links;

thread_local const Running* t_running = nullptr;

WNDPROC ProcOf(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

}  // namespace

bool Add(HWND window, UINT_PTR id, WNDPROC proc, void* state) {
  // The link stands in the table, with the procedure it will pass on to,
  // before the window can send it a message.
  const WNDPROC next = ProcOf(window);
  if (!next) return false;
  {
    const tessavoid::win::ScopedLock lock(g_lock);
    if (!g_links.emplace(Key(window, id), Link{next, state}).second) return false;
  }
  const WNDPROC was = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  const tessavoid::win::ScopedLock lock(g_lock);
  const auto it = g_links.find(Key(window, id));
  if (it == g_links.end()) return false;
  if (!was) {
    g_links.erase(it);
    return false;
  }
  it->second.next = was;
  return true;
}

bool Find(HWND window, UINT_PTR id, Link& link) {
  const tessavoid::win::ScopedLock lock(g_lock);
  const auto it = g_links.find(Key(window, id));
  if (it == g_links.end()) return false;
  link = it->second;
  return true;
}

void Remove(HWND window, UINT_PTR id, WNDPROC proc) {
  WNDPROC next = nullptr;
  {
    const tessavoid::win::ScopedLock lock(g_lock);
    const auto it = g_links.find(Key(window, id));
    if (it == g_links.end()) return;
    next = it->second.next;
    g_links.erase(it);
  }
  if (ProcOf(window) == proc) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next));
  }
}

Running::Running(WNDPROC next) : next_(next), outer_(t_running) { t_running = this; }

Running::~Running() { t_running = outer_; }

const Running* Running::Current() { return t_running; }

}  // namespace tessavoid::engine::subclass_table
