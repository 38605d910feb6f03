// The edit boxes as a screen reader sees them: through the accessibility
// interface, from another process. Each box has its name and the system's
// role, value and state; asking a thousand times leaves nothing behind.
#include <windows.h>
#include <oleacc.h>
#include <servprov.h>
#include <winternl.h>

#include <string>
#include <vector>

#include "app/control_table.h"
#include "harness.h"
#include "platform/accessible_name.h"
#include "platform/gbk.h"
#include "platform/scoped_win.h"
#include "scenarios.h"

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
    CHECK_TRUE(served && Name(*served) == name, what + ": its IAccessible service is named " + name);
    CHECK_TRUE(served && Identity(*served) == Identity(object),
               what + ": its IAccessible service is the object itself");
  }
  tessavoid::win::ScopedComPtr<IOleWindow> window;
  if (FAILED(object.QueryInterface(IID_IOleWindow, window.ReceiveVoid()))) return;
  AccessiblePtr back;
  window->QueryInterface(IID_IAccessible, back.ReceiveVoid());
  CHECK_TRUE(back && Name(*back) == name, what + ": the IAccessible of its IOleWindow is named " +
                                              name);
  CHECK_TRUE(Identity(*window) == Identity(object), what + ": its IOleWindow is the same object");
}

void CheckBox(HWND main, const NameRow& row) {
  const tessavoid::ControlSpec* entry = tessavoid::FindControlSpec(row.box);
  const std::string what = entry->name;
  HWND box = GetDlgItem(main, row.box);
  const AccessiblePtr object = ClientObject(box);
  CHECK_TRUE(object.get() != nullptr, what + ": an accessible object");
  if (!object) return;
  const std::string name = Name(*object);
  CHECK_TRUE(name == row.name, what + " is named " + row.name + ", not \"" + name + "\"");
  CHECK_TRUE(Role(*object) == ROLE_SYSTEM_TEXT, what + " has the role of editable text");
  CHECK_TRUE(Value(*object) == Text(box), what + ": its value is its text");
  // The list box has the focus at start, and the state says so.
  const bool focused = (State(*object) & STATE_SYSTEM_FOCUSED) != 0;
  CHECK_TRUE(focused == (row.box == ids::kNameList), what + ": focus state");
  HWND window = nullptr;
  WindowFromAccessibleObject(object.get(), &window);
  CHECK_TRUE(window == box, what + ": the object leads back to its window");
  if (row.wrapped) CheckOneIdentity(*object, row.name, what);
}

// Handles of the process, from the system's handle list where
// GetProcessHandleCount reports none (Wine's reports 0 for every process).
DWORD HandleCount(HANDLE process, DWORD process_id) {
  DWORD count = 0;
  if (GetProcessHandleCount(process, &count) && count) return count;
  struct Entry {
    ULONG owner;
    BYTE type, flags;
    USHORT value;
    PVOID object;
    ULONG access;
  };
  struct List {
    ULONG count;
    Entry entries[1];
  };
  constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
  std::vector<BYTE> buffer(1 << 16);
  ULONG needed = 0;
  NTSTATUS status;
  while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                            static_cast<ULONG>(buffer.size()), &needed)) ==
         static_cast<NTSTATUS>(0xC0000004)) {  // STATUS_INFO_LENGTH_MISMATCH
    buffer.resize(buffer.size() * 2);
  }
  if (status < 0) return 0;
  const auto* list = reinterpret_cast<const List*>(buffer.data());
  for (ULONG i = 0; i < list->count; ++i) count += list->entries[i].owner == process_id;
  return count;
}

// The process's committed private memory: its regions summed, as Wine's
// GetProcessMemoryInfo reports none.
SIZE_T CommittedMemory(HANDLE process) {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION region;
  const BYTE* at = nullptr;
  while (VirtualQueryEx(process, at, &region, sizeof region) == sizeof region) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    const BYTE* next = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize;
    if (next <= at) break;
    at = next;
  }
  return total;
}

// Committed memory of the process once it has settled: COM frees some of
// what a burst of calls used a little later.
SIZE_T SettledMemory(HANDLE process) {
  SIZE_T last = 0;
  for (int i = 0; i < 20; ++i) {
    const SIZE_T now = CommittedMemory(process);
    if (now == last) break;
    last = now;
    Sleep(500);
  }
  return last;
}

// Obtains, names and releases the list box's object `times` times.
void Query(HWND box, int times) {
  for (int i = 0; i < times; ++i) {
    if (const AccessiblePtr object = ClientObject(box)) Name(*object);
  }
}

void CheckNoLeakInProgram(const App& app) {
  const tessavoid::win::ScopedHandle process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, app.process_id()));
  CHECK_TRUE(process.valid(), "open the program's process");
  if (!process) return;
  HWND box = app.Control(ids::kNameList);
  Query(box, 50);  // warm-up: first-use allocations of COM and the marshalling
  const DWORD handles_before = HandleCount(process.get(), app.process_id());
  const SIZE_T memory_before = SettledMemory(process.get());
  constexpr int kQueries = 1000;
  Query(box, kQueries);
  const DWORD handles_after = HandleCount(process.get(), app.process_id());
  const SIZE_T memory_after = SettledMemory(process.get());
  std::printf("%d queries: handles %lu -> %lu, committed memory %lu -> %lu bytes\n", kQueries,
              handles_before, handles_after, static_cast<unsigned long>(memory_before),
              static_cast<unsigned long>(memory_after));
  CHECK_TRUE(handles_before > 0, "the program's handles can be counted");
  CHECK_TRUE(memory_before > 0, "the program's memory can be measured");
  CHECK_TRUE(handles_after <= handles_before + 5, "handles stay flat over the queries");
  // Wine's COM keeps about 1 KiB of every object it hands to another
  // process, the system's own accessible objects included; the margin
  // allows for that and for the heap's growth in steps.
  CHECK_TRUE(memory_after <= memory_before + kQueries * 2048 + 1024 * 1024,
             "memory stays within COM's own cost over the queries");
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
  CHECK_TRUE(freed == kQueries, "the wrapper is named and freed by the last Release, " +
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
  if (object) CheckOneIdentity(*object, "生成列表", "the wrapper in this process");
  object.Reset();
  DestroyWindow(box);
}

}  // namespace

void AccessibilityScenario(const Context& context) {
  CoInitialize(nullptr);
  {
    App app(context.exe);
    HWND main = app.WaitWindow();
    CHECK_TRUE(main != nullptr, "the main window appears");
    if (main) {
      SetText(app.Control(ids::kCountBox), "12");
      for (const NameRow& row : kNames) CheckBox(main, row);
      CheckNoLeakInProgram(app);
    }
  }
  CheckWrapperFreedByLastRelease();
  CheckWrapperIdentity();
  CoUninitialize();
}

}  // namespace e2e
