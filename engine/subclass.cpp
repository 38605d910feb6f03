#include "engine/subclass.h"

#include <map>
#include <utility>

namespace tessavoid::engine::subclass_table {

namespace {

using Key = std::pair<HWND, UINT_PTR>;

// Windows of any thread of the process may be dressed, so the table has a
// lock; a message only reads it.
SRWLOCK g_lock = SRWLOCK_INIT;
std::map<Key, Link> g_links;

class Exclusive {
 public:
  Exclusive() { AcquireSRWLockExclusive(&g_lock); }
  ~Exclusive() { ReleaseSRWLockExclusive(&g_lock); }
  Exclusive(const Exclusive&) = delete;
  Exclusive& operator=(const Exclusive&) = delete;
};

class Shared {
 public:
  Shared() { AcquireSRWLockShared(&g_lock); }
  ~Shared() { ReleaseSRWLockShared(&g_lock); }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
};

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
    const Exclusive lock;
    if (!g_links.emplace(Key(window, id), Link{next, state}).second) return false;
  }
  const WNDPROC was = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  const Exclusive lock;
  if (!was) {
    g_links.erase(Key(window, id));
    return false;
  }
  g_links[Key(window, id)].next = was;
  return true;
}

bool Find(HWND window, UINT_PTR id, Link& link) {
  const Shared lock;
  const auto it = g_links.find(Key(window, id));
  if (it == g_links.end()) return false;
  link = it->second;
  return true;
}

void Remove(HWND window, UINT_PTR id, WNDPROC proc) {
  Link link;
  if (!Find(window, id, link)) return;
  if (ProcOf(window) == proc) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link.next));
  }
  const Exclusive lock;
  g_links.erase(Key(window, id));
}

Running::Running(WNDPROC next) : next_(next), outer_(t_running) { t_running = this; }

Running::~Running() { t_running = outer_; }

const Running* Running::Current() { return t_running; }

}  // namespace tessavoid::engine::subclass_table
