// The edit boxes as a screen reader sees them: through the accessibility
// interface, from another process. Each box has its name and the system's
// role, value and state; asking hundreds of times leaves no handles behind,
// and no more memory than the same queries of the system's own object do.
#include <windows.h>
#include <oleacc.h>
#include <servprov.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/control_table.h"
#include "platform/accessible_name.h"
#include "platform/gbk.h"
#include "platform/scoped_win.h"
#include "scenarios.h"
#include "wine_harness/harness.h"
#include "wine_harness/process_memory.h"

namespace e2e {

namespace {

struct NameRow {
  int box;
  const char* name;  // GBK
  bool wrapped;      // named by the program's wrapper, not by the system
};

const NameRow kNames[] = {
    {ids::kCharsBox, "字数", false},
    {ids::kCountBox, "个数", false},
    {ids::kCharacterSetBox, "自定义随机字", true},
    {ids::kNameList, "生成列表", true},
};

VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// Takes a BSTR that the callee allocated, as GBK; none is the empty text.
std::string TakeText(BSTR text) {
  if (!text) return "";
  std::string gbk = tessavoid::win::ToGbk(std::wstring_view(text, SysStringLen(text)));
  SysFreeString(text);
  return gbk;
}

using AccessiblePtr = tessavoid::win::ScopedComPtr<IAccessible>;

// The box's client object, as a screen reader obtains it.
AccessiblePtr ClientObject(HWND box) {
  AccessiblePtr object;
  if (FAILED(AccessibleObjectFromWindow(box, OBJID_CLIENT, IID_IAccessible, object.ReceiveVoid()))) {
    object.Reset();
  }
  return object;
}

std::string Name(IAccessible& object) {
  BSTR name = nullptr;
  object.get_accName(Self(), &name);
  return TakeText(name);
}

std::string Value(IAccessible& object) {
  BSTR value = nullptr;
  object.get_accValue(Self(), &value);
  return TakeText(value);
}

LONG IntegerOf(HRESULT result, const VARIANT& v) {
  return SUCCEEDED(result) && v.vt == VT_I4 ? v.lVal : -1;
}

LONG Role(IAccessible& object) {
  VARIANT role;
  VariantInit(&role);
  return IntegerOf(object.get_accRole(Self(), &role), role);
}

LONG State(IAccessible& object) {
  VARIANT state;
  VariantInit(&state);
  return IntegerOf(object.get_accState(Self(), &state), state);
}

// The object's identity (its IUnknown), as COM compares objects.
IUnknown* Identity(IUnknown& object) {
  tessavoid::win::ScopedComPtr<IUnknown> identity;
  object.QueryInterface(IID_IUnknown, identity.ReceiveVoid());
  return identity.get();  // compared only, while `object` holds it
}

// Every way from the object back to an IAccessible leads to the same
// object and its name: the IAccessible service, and the IAccessible of its
// window interface, where it has one.
void CheckOneIdentity(IAccessible& object, const std::string& name, const std::string& what) {
  tessavoid::win::ScopedComPtr<IServiceProvider> services;
  object.QueryInterface(IID_IServiceProvider, services.ReceiveVoid());
  CHECK_TRUE(services.get() != nullptr, what + ": answers IServiceProvider");
  if (services) {
    AccessiblePtr served;
    services->QueryService(IID_IAccessible, IID_IAccessible, served.ReceiveVoid());
    CHECK_TRUE(served.get() != nullptr, what + ": answers the IAccessible service");
    if (served) {
      CHECK_EQ(Name(*served), name, what + ": its IAccessible service is named " + name);
      CHECK_EQ(Identity(*served), Identity(object),
               what + ": its IAccessible service is the object itself");
    }
  }
  tessavoid::win::ScopedComPtr<IOleWindow> window;
  if (FAILED(object.QueryInterface(IID_IOleWindow, window.ReceiveVoid()))) return;
  AccessiblePtr back;
  window->QueryInterface(IID_IAccessible, back.ReceiveVoid());
  CHECK_TRUE(back.get() != nullptr, what + ": its IOleWindow answers IAccessible");
  if (back) {
    CHECK_EQ(Name(*back), name, what + ": the IAccessible of its IOleWindow is named " + name);
  }
  CHECK_EQ(Identity(*window), Identity(object), what + ": its IOleWindow is the same object");
}

void CheckBox(HWND main, const NameRow& row) {
  const tessavoid::ControlSpec* entry = tessavoid::FindControlSpec(row.box);
  const std::string what = entry->name;
  HWND box = GetDlgItem(main, row.box);
  const AccessiblePtr object = ClientObject(box);
  CHECK_TRUE(object.get() != nullptr, what + ": an accessible object");
  if (!object) return;
  const std::string name = Name(*object);
  CHECK_EQ(name, row.name, what + " is named " + row.name + ", not \"" + name + "\"");
  CHECK_EQ(Role(*object), ROLE_SYSTEM_TEXT, what + " has the role of editable text");
  CHECK_EQ(Value(*object), Text(box), what + ": its value is its text");
  // The list box has the focus at start, and the state says so.
  const bool focused = (State(*object) & STATE_SYSTEM_FOCUSED) != 0;
  CHECK_EQ(focused, row.box == ids::kNameList, what + ": focus state");
  HWND window = nullptr;
  WindowFromAccessibleObject(object.get(), &window);
  CHECK_EQ(window, box, what + ": the object leads back to its window");
  if (row.wrapped) CHECKED(CheckOneIdentity(*object, row.name, what));
}

// Obtains, names and releases the box's object `times` times, calling
// `each` after every query.
void Query(HWND box, int times, const std::function<void()>& each = [] {}) {
  for (int i = 0; i < times; ++i) {
    if (const AccessiblePtr object = ClientObject(box)) Name(*object);
    each();
  }
}

// A box of the driver's own that answers for itself with the system's
// accessible object, in a process of its own (e2e_driver accessible-host):
// what the same queries cost there is COM's own cost, which grows with
// every object handed to another process on some Wines (Wine 8: about
// 1 KiB an object).
constexpr wchar_t kHostTitle[] = L"accessible-host";
WNDPROC host_edit_proc = nullptr;

LRESULT CALLBACK HostBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
    AccessiblePtr object;
    if (SUCCEEDED(CreateStdAccessibleObject(box, OBJID_CLIENT, IID_IAccessible,
                                            object.ReceiveVoid()))) {
      return LresultFromObject(IID_IAccessible, wparam, object.get());
    }
  }
  if (message == WM_CLOSE) PostQuitMessage(0);
  return CallWindowProcW(host_edit_proc, box, message, wparam, lparam);
}

// Commits memory in another process, a page at a time, as a leak of the
// given size per query would: it stands in for the program leaking.
class InjectedLeak {
 public:
  InjectedLeak(HANDLE process, SIZE_T capacity)
      : process_(process),
        base_(static_cast<BYTE*>(
            VirtualAllocEx(process, nullptr, capacity, MEM_RESERVE, PAGE_READWRITE))),
        capacity_(capacity) {}
  ~InjectedLeak() {
    if (base_) VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
  }
  InjectedLeak(const InjectedLeak&) = delete;
  InjectedLeak& operator=(const InjectedLeak&) = delete;

  bool valid() const { return base_ != nullptr; }
  void Add(SIZE_T bytes) {
    constexpr SIZE_T kPage = 4096;
    leaked_ += bytes;
    for (; committed_ < leaked_ && committed_ + kPage <= capacity_; committed_ += kPage) {
      VirtualAllocEx(process_, base_ + committed_, kPage, MEM_COMMIT, PAGE_READWRITE);
    }
  }

 private:
  HANDLE process_;
  BYTE* base_;
  SIZE_T capacity_, leaked_ = 0, committed_ = 0;
};

constexpr int kBatchQueries = 300, kBatches = 2;
// A leak of about 1 KiB a query must show; the program's objects may cost
// up to half that more than the system's alone, which also covers the
// heap's growth in steps of 64 KiB.
constexpr long long kAllowancePerQuery = 512;

// The host of the system's object: e2e_driver accessible-host, started
// and closed again.
class AccessibleHost {
 public:
  AccessibleHost() : host_(SelfPath(), L"", kHostTitle) {
    WaitFor([&] {
      box_ = FindProcessWindow(host_.process_id(), L"Edit", kHostTitle);
      return box_ != nullptr;
    }, 20000);
    process_.Reset(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                               host_.process_id()));
  }
  ~AccessibleHost() {
    if (box_) PostMessageW(box_, WM_CLOSE, 0, 0);
    host_.WaitExit(5000);
  }
  AccessibleHost(const AccessibleHost&) = delete;
  AccessibleHost& operator=(const AccessibleHost&) = delete;

  bool ready() const { return box_ && process_.valid(); }
  HWND box() const { return box_; }
  HANDLE process() const { return process_.get(); }

 private:
  static std::wstring SelfPath() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return self;
  }
  App host_;
  HWND box_ = nullptr;
  tessavoid::win::ScopedHandle process_;
};

// Over queries of the list box's object, the program's memory grows by
// no more than the same queries of the system's own object grow the
// host's, and the later batches leave its handles where the first left
// them: batches in turn, the host's and the program's. One object of each
// is held meanwhile, as a screen reader holds one, so that COM keeps its
// connection instead of making it anew. With `leak`, the driver adds about
// 1 KiB to the program per query, and the judgment of memory must fail.
void CheckNoLeakInProgram(const App& app, bool leak) {
  const tessavoid::win::ScopedHandle process(OpenProcess(
      PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_VM_OPERATION, FALSE, app.process_id()));
  CHECK_TRUE(process.valid(), "open the program's process");
  const AccessibleHost host;
  CHECK_TRUE(host.ready(), "the host of the system's object starts");
  if (!process || !host.ready()) return;
  InjectedLeak injected(process.get(), kBatches * kBatchQueries * 1024 + (1 << 16));
  CHECK_TRUE(!leak || injected.valid(), "memory can be reserved in the program");

  HWND box = app.Control(ids::kNameList);
  Query(box, 50);  // warm-up: first-use allocations of COM and the marshalling
  Query(host.box(), 50);
  const AccessiblePtr held = ClientObject(box), held_by_host = ClientObject(host.box());
  const SIZE_T program_before = CommittedOutsideStacks(SettledMemory(process.get()));
  const SIZE_T host_before = CommittedOutsideStacks(SettledMemory(host.process()));
  const std::function<void()> each = [&] {
    if (leak) injected.Add(1024);
  };
  DWORD handles_before = 0;
  for (int i = 0; i < kBatches; ++i) {
    Query(host.box(), kBatchQueries);
    Query(box, kBatchQueries, each);
    // COM's handles for the connection are there after the first batch.
    if (i == 0) handles_before = HandleCount(process.get(), app.process_id());
  }
  const long long program_grown =
      static_cast<long long>(CommittedOutsideStacks(SettledMemory(process.get()))) -
      static_cast<long long>(program_before);
  const long long host_grown =
      static_cast<long long>(CommittedOutsideStacks(SettledMemory(host.process()))) -
      static_cast<long long>(host_before);
  // Threads that the system started for the calls end when they have
  // been idle a while, and their handles with them.
  DWORD handles_after = 0;
  WaitFor([&] {
    handles_after = HandleCount(process.get(), app.process_id());
    return handles_after <= handles_before + 5;
  }, 20000);

  const long long allowance = kBatches * kBatchQueries * kAllowancePerQuery;
  std::printf("%d queries each, outside the threads' stacks: the program grew by %lld bytes,"
              " the host by %lld (allowance %lld)%s; the program's handles after the first"
              " batch and the last: %lu -> %lu\n",
              kBatches * kBatchQueries, program_grown, host_grown, allowance,
              leak ? ", 1 KiB a query added" : "", handles_before, handles_after);
  CHECK_GT(handles_before, 0, "the program's handles can be counted");
  CHECK_LE(handles_after, handles_before + 5, "handles stay flat over the queries");
  const bool within = program_grown <= host_grown + allowance;
  if (leak) {
    CHECK_TRUE(!within, "a leak of 1 KiB a query is more than COM's own cost");
  } else {
    CHECK_TRUE(within, "memory grows by no more than COM's own cost over the queries");
  }
}

// The wrapper itself, in this process, where the object that a query
// obtains is the wrapper and not a proxy: the query's last Release frees it.
void CheckWrapperFreedByLastRelease() {
  HWND box = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr,
                             nullptr, nullptr);
  constexpr int kQueries = 1000;
  int freed = 0;
  for (int i = 0; i < kQueries; ++i) {
    const LRESULT answer = tessavoid::win::AnswerClientObject(box, 0, "生成列表");
    IAccessible* object = nullptr;
    if (!answer || FAILED(ObjectFromLresult(answer, IID_IAccessible, 0,
                                            reinterpret_cast<void**>(&object)))) {
      break;
    }
    const bool named = Name(*object) == "生成列表";
    if (object->Release() == 0 && named) ++freed;
  }
  DestroyWindow(box);
  CHECK_EQ(freed, kQueries, "the wrapper is named and freed by the last Release, " +
                                    std::to_string(freed) + " of " + std::to_string(kQueries));
}

// The wrapper in this process, where no proxy stands between the caller
// and the interfaces it hands out.
void CheckWrapperIdentity() {
  HWND box = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr,
                             nullptr, nullptr);
  const LRESULT answer = tessavoid::win::AnswerClientObject(box, 0, "生成列表");
  AccessiblePtr object;
  if (answer) ObjectFromLresult(answer, IID_IAccessible, 0, object.ReceiveVoid());
  CHECK_TRUE(object.get() != nullptr, "the wrapper in this process");
  if (object) CHECKED(CheckOneIdentity(*object, "生成列表", "the wrapper in this process"));
  object.Reset();
  DestroyWindow(box);
}

}  // namespace

// args: none, or "leak" for the judgment of memory alone, with the leak
// that it must catch.
void AccessibilityScenario(const Context& context) {
  const bool leak = !context.args.empty() && context.args[0] == L"leak";
  CoInitialize(nullptr);
  {
    App app(context.exe);
    HWND main = app.WaitWindow();
    CHECK_TRUE(main != nullptr, "the main window appears");
    if (main) {
      SetText(app.Control(ids::kCountBox), "12");
      if (!leak) {
        for (const NameRow& row : kNames) CHECKED(CheckBox(main, row));
      }
      CHECKED(CheckNoLeakInProgram(app, leak));
    }
  }
  if (!leak) {
    CheckWrapperFreedByLastRelease();
    CheckWrapperIdentity();
  }
  CoUninitialize();
}

int ServeAccessibleObject() {
  CoInitialize(nullptr);
  HWND box = CreateWindowExW(0, L"EDIT", kHostTitle, WS_POPUP | WS_VISIBLE, 0, 0, 40, 20,
                             nullptr, nullptr, nullptr, nullptr);
  host_edit_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HostBoxProc)));
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  DestroyWindow(box);
  CoUninitialize();
  return 0;
}

}  // namespace e2e
