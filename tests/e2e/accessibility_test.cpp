// The edit boxes as a screen reader sees them: through the accessibility
// interface, from another process. Each box has its name and the system's
// role, value and state; asking a thousand times leaves nothing behind.
#include <windows.h>
#include <oleacc.h>
#include <psapi.h>
#include <winternl.h>

#include <string>
#include <vector>

#include "app/window_layout.h"
#include "harness.h"
#include "platform/accessible_name.h"
#include "platform/gbk.h"
#include "scenarios.h"

namespace e2e {

namespace {

struct NameRow {
  int box;
  const char* name;  // GBK
};

const NameRow kNames[] = {
    {ids::kCharsBox, "字数"},
    {ids::kCountBox, "个数"},
    {ids::kCharacterSetBox, "自定义随机字"},
    {ids::kNameList, "生成列表"},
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

// The box's client object, as a screen reader obtains it.
IAccessible* ClientObject(HWND box) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(box, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return nullptr;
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

void CheckBox(HWND main, const NameRow& row) {
  const tessavoid::ControlSpec* entry = tessavoid::FindControlSpec(row.box);
  const std::string what = entry->name;
  HWND box = GetDlgItem(main, row.box);
  IAccessible* object = ClientObject(box);
  CHECK_TRUE(object != nullptr, what + ": an accessible object");
  if (!object) return;
  const std::string name = Name(*object);
  CHECK_TRUE(name == row.name, what + " is named " + row.name + ", not \"" + name + "\"");
  CHECK_TRUE(Role(*object) == ROLE_SYSTEM_TEXT, what + " has the role of editable text");
  CHECK_TRUE(Value(*object) == Text(box), what + ": its value is its text");
  // The list box has the focus at start, and the state says so.
  const bool focused = (State(*object) & STATE_SYSTEM_FOCUSED) != 0;
  CHECK_TRUE(focused == (row.box == ids::kNameList), what + ": focus state");
  HWND window = nullptr;
  WindowFromAccessibleObject(object, &window);
  CHECK_TRUE(window == box, what + ": the object leads back to its window");
  object->Release();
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

// Committed memory of the process once it has settled: COM frees some of
// what a burst of calls used a little later.
SIZE_T SettledMemory(HANDLE process) {
  SIZE_T last = 0;
  for (int i = 0; i < 20; ++i) {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(process, &counters, sizeof counters);
    if (counters.PagefileUsage == last) break;
    last = counters.PagefileUsage;
    Sleep(500);
  }
  return last;
}

// Obtains, names and releases the list box's object `times` times.
void Query(HWND box, int times) {
  for (int i = 0; i < times; ++i) {
    if (IAccessible* object = ClientObject(box)) {
      Name(*object);
      object->Release();
    }
  }
}

void CheckNoLeakInProgram(const App& app) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                               app.process_id());
  CHECK_TRUE(process != nullptr, "open the program's process");
  if (!process) return;
  HWND box = app.Control(ids::kNameList);
  Query(box, 50);  // warm-up: first-use allocations of COM and the marshalling
  const DWORD handles_before = HandleCount(process, app.process_id());
  const SIZE_T memory_before = SettledMemory(process);
  constexpr int kQueries = 1000;
  Query(box, kQueries);
  const DWORD handles_after = HandleCount(process, app.process_id());
  const SIZE_T memory_after = SettledMemory(process);
  CloseHandle(process);
  std::printf("%d queries: handles %lu -> %lu, committed memory %lu -> %lu bytes\n", kQueries,
              handles_before, handles_after, static_cast<unsigned long>(memory_before),
              static_cast<unsigned long>(memory_after));
  CHECK_TRUE(handles_before > 0, "the program's handles can be counted");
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
  CoUninitialize();
}

}  // namespace e2e
