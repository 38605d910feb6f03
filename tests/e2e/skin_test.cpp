// The skin engine's deployment beside the executable, and the fatal errors
// of a missing or broken engine.
#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "common/fatal_report.h"
#include "platform/new_file.h"
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {


std::string ReadAll(const std::wstring& path) {
  std::string data;
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return data;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

void WriteAll(const std::wstring& path, const std::string& data) {
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (f) {
    fwrite(data.data(), 1, data.size(), f);
    fclose(f);
  }
}

// The changes to names and contents in a folder from the moment of
// construction on, as the system reports them (ReadDirectoryChangesW).
class FolderWatch {
 public:
  struct Change {
    DWORD action;  // FILE_ACTION_*, or 0 when the system lost changes
    std::wstring name;
  };

  explicit FolderWatch(const std::wstring& folder)
      : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        folder_(CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                            nullptr)) {
    overlapped_.hEvent = event_.get();
    watching_ = folder_ && event_ && Issue();
  }
  // The read still pending ends before the folder and then its event close.
  ~FolderWatch() {
    if (folder_) CancelIo(folder_.get());
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  bool watching() const { return watching_; }

  // The changes reported until `quiet_ms` pass without one.
  std::vector<Change> Collect(DWORD quiet_ms) {
    std::vector<Change> changes;
    while (watching_ && WaitForSingleObject(overlapped_.hEvent, quiet_ms) == WAIT_OBJECT_0) {
      DWORD bytes = 0;
      if (!GetOverlappedResult(folder_.get(), &overlapped_, &bytes, FALSE) || bytes == 0) {
        changes.push_back({0, L""});
      }
      for (DWORD at = 0; at < bytes;) {
        const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer_ + at);
        changes.push_back(
            {info->Action, std::wstring(info->FileName, info->FileNameLength / sizeof(wchar_t))});
        if (info->NextEntryOffset == 0) break;
        at += info->NextEntryOffset;
      }
      ResetEvent(overlapped_.hEvent);
      watching_ = Issue();
    }
    return changes;
  }

 private:
  bool Issue() {
    return ReadDirectoryChangesW(folder_.get(), buffer_, sizeof buffer_, FALSE,
                                 FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE |
                                     FILE_NOTIFY_CHANGE_LAST_WRITE,
                                 nullptr, &overlapped_, nullptr) != FALSE;
  }

  tessavoid::win::ScopedHandle event_;
  tessavoid::win::ScopedHandle folder_;  // closed before the event
  OVERLAPPED overlapped_ = {};
  alignas(DWORD) BYTE buffer_[65536];
  bool watching_ = false;
};

// The names of the files in `folder` that match `pattern`.
std::vector<std::wstring> FilesMatching(const std::wstring& folder, const wchar_t* pattern) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(found.cFileName);
  while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// A fresh folder beside the scenario's own, holding a copy of the program.
std::wstring FreshCopy(const Context& context, const std::wstring& name) {
  const std::wstring folder = Folder(context.exe) + L"\\..\\" + name;
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring exe = folder + L"\\TessavoID.exe";
  CopyFileW(context.exe.c_str(), exe.c_str(), FALSE);
  return exe;
}

// Starts the program, expects its window, closes it with exit code 0.
void StartAndClose(const std::wstring& exe, const char* when) {
  App app(exe);
  CHECK_TRUE(app.WaitWindow() != nullptr, std::string(when) + ": the window appears");
  if (!app.window()) return;
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, std::string(when) + ": exit code 0");
}

// Starts the program (in `working_dir` when given), expects the fatal-error
// box with `report` before any window, answers it and expects exit code
// 0xFFFFFFFF.
void ExpectFatal(const Context& context, const std::string& report, const char* when,
                 const std::wstring& working_dir = L"") {
  App app(context.exe, working_dir);
  bool window_seen = false;
  HWND box = nullptr;
  WaitFor([&] {
    HWND main = FindWindowW(tessavoid::kMainWindowClass, nullptr);
    if (main && IsWindowVisible(main)) window_seen = true;
    box = app.WaitMessageBox("错误", 0);
    return box || window_seen || !app.Running();
  }, 30000);
  CHECK_TRUE(box != nullptr, std::string(when) + ": the box titled 错误 appears");
  CHECK_TRUE(!window_seen, std::string(when) + ": the main window never appears");
  if (!box) return;
  const std::string text = MessageBoxText(box);
  CHECK_EQ(Lines(text), Lines(report), std::string(when) + ": the box reads " + report);
  PressOk(box);
  CHECK_EQ(app.WaitExit(), 0xFFFFFFFFu, std::string(when) + ": exit code 0xFFFFFFFF");
}

}  // namespace

// args: the engine this build produced (to compare bytes with).
void SkinDeployScenario(const Context& context) {
  const std::wstring engine = EngineBeside(context.exe);
  const std::string built = ReadAll(context.args.at(0));
  CHECK_TRUE(!built.empty(), "the built engine is readable");
  CHECK_EQ(GetFileAttributesW(engine.c_str()), INVALID_FILE_ATTRIBUTES, "no engine at first");

  // The engine's name appears only by a rename, with the whole image: it is
  // never created empty or written to under that name.
  FolderWatch watch(Folder(context.exe));
  CHECK_TRUE(watch.watching(), "the folder is watched");
  CHECKED(StartAndClose(context.exe, "first start"));
  bool renamed_into_place = false, written_in_place = false;
  for (const FolderWatch::Change& change : watch.Collect(500)) {
    CHECK_NE(change.action, 0, "no change to the folder is lost");
    if (_wcsicmp(change.name.c_str(), L"SkinH_EL.dll") != 0) continue;
    if (change.action == FILE_ACTION_RENAMED_NEW_NAME) {
      renamed_into_place = true;
    } else {
      written_in_place = true;
    }
  }
  CHECK_TRUE(renamed_into_place && !written_in_place,
             "SkinH_EL.dll appears by a rename and is never written under its name");
  CHECK_TRUE(FilesMatching(Folder(context.exe), L"*.tmp").empty(), "no temporary file is left");
  DWORD attributes = GetFileAttributesW(engine.c_str());
  CHECK_NE(attributes, INVALID_FILE_ATTRIBUTES, "the first start writes SkinH_EL.dll");
  CHECK_EQ(ReadAll(engine), built, "with exactly the built engine's bytes");
  CHECK_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0, "hidden");
  CHECK_EQ(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM), 0,
           "neither read-only nor system");

  // Made visible: a later start leaves it so.
  SetFileAttributesW(engine.c_str(), FILE_ATTRIBUTE_NORMAL);
  CHECKED(StartAndClose(context.exe, "start with a visible engine"));
  attributes = GetFileAttributesW(engine.c_str());
  CHECK_EQ(attributes & FILE_ATTRIBUTE_HIDDEN, 0, "a visible engine stays visible");

  // Replaced by another file that still loads: left as it is.
  const std::string replaced = built + std::string(100, 'x');
  WriteAll(engine, replaced);
  CHECKED(StartAndClose(context.exe, "start with a replaced engine"));
  CHECK_EQ(ReadAll(engine), replaced, "a replaced engine is not rewritten");

  // A first start that was killed while it wrote left its temporary file,
  // half written and hidden: it is neither loaded nor left lying.
  {
    const std::wstring exe = FreshCopy(context, L"stale");
    const std::wstring stale = Folder(exe) + L"\\SkinH_EL.dll.4242-0.tmp";
    WriteAll(stale, built.substr(0, built.size() / 2));
    SetFileAttributesW(stale.c_str(), FILE_ATTRIBUTE_HIDDEN);
    CHECKED(StartAndClose(exe, "start beside a stale temporary file"));
    CHECK_EQ(ReadAll(EngineBeside(exe)), built, "the engine written is the whole image");
    CHECK_TRUE(FilesMatching(Folder(exe), L"*.tmp").empty(), "the stale temporary file is gone");
  }

  // Two first starts at once in an empty folder: both find a whole engine.
  for (int attempt = 1; attempt <= 5; ++attempt) {
    const std::string when = "two first starts at once, attempt " + std::to_string(attempt);
    const std::wstring exe = FreshCopy(context, L"together-" + std::to_wstring(attempt));
    App first(exe), second(exe);
    CHECK_TRUE(first.WaitWindow() != nullptr, when + ": the first window opens");
    CHECK_TRUE(second.WaitWindow() != nullptr, when + ": the second window opens");
    for (App* app : {&first, &second}) {
      if (!app->window()) continue;
      PostMessageW(app->window(), WM_CLOSE, 0, 0);
      CHECK_EQ(app->WaitExit(), 0, when + ": exit code 0");
    }
    CHECK_EQ(ReadAll(EngineBeside(exe)), built, when + ": the engine is the whole image");
    CHECK_TRUE(FilesMatching(Folder(exe), L"*.tmp").empty(), when + ": no temporary file is left");
  }
}

// Every file of `folder` by name, with its bytes.
std::map<std::wstring, std::string> FilesIn(const std::wstring& folder) {
  std::map<std::wstring, std::string> files;
  for (const std::wstring& name : FilesMatching(folder, L"*")) {
    if (name != L"." && name != L"..") files[name] = ReadAll(folder + L"\\" + name);
  }
  return files;
}

// The host has made links in the tool's folder, named like the engine's
// temporary files, to files of the user's in ..\user: to a text, to the
// first 4096 bytes of the engine, to an empty file, to nothing, and
// SkinH_EL.dll.write.tmp to another text; and a link to a file beside it
// whose name differs only in case. Its own check follows: each link still
// stands, pointing where it did, and no file of the user's changed.
// args: the engine this build produced.
void SkinLeftoversScenario(const Context& context) {
  using tessavoid::win::Placement;
  using tessavoid::win::PlaceNewFile;
  const std::wstring folder = Folder(context.exe);
  const std::wstring user = folder + L"\\..\\user";
  const std::string built = ReadAll(context.args.at(0));
  CHECK_TRUE(!built.empty(), "the built engine is readable");
  const std::map<std::wstring, std::string> user_files = FilesIn(user);
  CHECK_EQ(user_files.size(), 4, "the user's four files are there");

  // The write of a temporary file itself, where something stands at its
  // name and where nothing does.
  const std::wstring placed = folder + L"\\placed.bin";
  WriteAll(folder + L"\\own.tmp", "the user's own");
  const struct {
    const wchar_t* name;
    Placement expected;
    const char* what;
  } writes[] = {
      {L"SkinH_EL.dll.write.tmp", Placement::kTemporaryTaken, "a link to a file of the user's"},
      {L"own.tmp", Placement::kTemporaryTaken, "a file of the user's"},
      {L"fresh.tmp", Placement::kPlaced, "nothing"},
  };
  for (const auto& write : writes) {
    const std::string when = std::string("a new file where there stands ") + write.what;
    const Placement placement =
        PlaceNewFile(folder + L"\\" + write.name, placed, "new bytes", 9, FILE_ATTRIBUTE_HIDDEN);
    CHECK_EQ(
        placement, write.expected,
        when + ": " + (write.expected == Placement::kPlaced ? "is put in place" : "is refused"));
    CHECK_EQ(ReadAll(placed) == "new bytes", write.expected == Placement::kPlaced,
             when + ": the new name holds the bytes only when it was put in place");
    DeleteFileW(placed.c_str());
  }
  CHECK_EQ(ReadAll(folder + L"\\own.tmp"), "the user's own", "the user's file is unchanged");
  CHECK_EQ(GetFileAttributesW((folder + L"\\fresh.tmp").c_str()), INVALID_FILE_ATTRIBUTES,
           "the temporary name of the new file is gone");
  DeleteFileW((folder + L"\\own.tmp").c_str());
  CHECK_EQ(FilesIn(user), user_files, "no file of the user's changed through the link");

  // Beside the links, regular files: those of the names that the tool
  // writes its temporary files under, removed when they hold a start of the
  // engine (what killed starts left) and kept otherwise, and files of the
  // user's that hold the engine's first 4096 bytes under any other name,
  // kept. The host adds more of names that differ only in case.
  const std::string changed = [&] {
    std::string half = built.substr(0, built.size() / 2);
    half.back() ^= 1;
    return half;
  }();
  const std::string engine_start = built.substr(0, 4096);
  const struct {
    const wchar_t* name;
    std::string content;
    bool removed;
    const char* what;
  } files[] = {
      {L"SkinH_EL.dll.100-0.tmp", "my notes\r\n", false, "a file of the user's"},
      {L"SkinH_EL.dll.101-0.tmp", "", false, "an empty file"},
      {L"SkinH_EL.dll.102-0.tmp", built + "x", false, "the engine with a byte more"},
      {L"SkinH_EL.dll.103-0.tmp", changed, false, "half the engine with a byte changed"},
      {L"SkinH_EL.dll.4242-0.tmp", built.substr(0, built.size() / 2), true, "half the engine"},
      {L"SkinH_EL.dll.4294967295-15.tmp", built, true, "the whole engine"},
      {L"SkinH_EL.dll.backup.tmp", engine_start, false, "the engine's start as a backup"},
      {L"SkinH_EL.dll..tmp", engine_start, false, "the engine's start without a number"},
      {L"SkinH_EL.dll.18.tmp", engine_start, false, "the engine's start with one number"},
      {L"SKINH_EL.DLL.11-0.TMP", engine_start, false, "the engine's start in capitals"},
      {L"SkinH_EL.dll.13-3.TMP", engine_start, false, "the engine's start as .TMP"},
      {L"skinh_el.dll.14-3.tmp", engine_start, false, "the engine's start in small letters"},
      {L"SkinH_EL.dll.15-3.tmp.bak", engine_start, false, "the engine's start as .tmp.bak"},
      {L"SkinH_EL.dll.-1-0.tmp", engine_start, false, "the engine's start with a sign"},
      {L"SkinH_EL.dll.1 2-3.tmp", engine_start, false, "the engine's start with a space"},
      {L"SkinH_EL.dll.016-3.tmp", engine_start, false, "the engine's start with a leading zero"},
      {L"SkinH_EL.dll.17-16.tmp", engine_start, false, "the engine's start one attempt too far"},
      {L"SkinH_EL.dll.\uFF11\uFF19-3.tmp", engine_start, false,
       "the engine's start with full-width digits"},
  };
  for (const char* start : {"first start", "later start"}) {
    for (const auto& file : files) {
      const std::wstring path = folder + L"\\" + file.name;
      if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) WriteAll(path, file.content);
    }
    CHECKED(StartAndClose(context.exe, start));
    CHECK_EQ(ReadAll(EngineBeside(context.exe)), built,
             std::string(start) + ": the engine is the built one");
    for (const auto& file : files) {
      const std::wstring path = folder + L"\\" + file.name;
      const std::string when = std::string(start) + ": " + file.what;
      if (file.removed) {
        CHECK_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES,
                 when + ", left by a killed start, is removed");
      } else {
        CHECK_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES, when + " is kept");
        CHECK_EQ(ReadAll(path), file.content, when + " is kept as it is");
      }
    }
    CHECK_EQ(FilesIn(user), user_files,
             std::string(start) + ": no file of the user's outside the folder changed");
  }
}

// args: "dir", "empty", "cdecl" and the path of that engine, or "planted",
// the path of a working engine and where the engine's own place is blocked:
// "dir" (a directory stands there) or "unwritable" (the host has made the
// folder one that cannot be written, so the engine cannot be put there and
// the loader finds nothing there).
void SkinFatalScenario(const Context& context) {
  const std::wstring engine = EngineBeside(context.exe);
  const std::wstring kind = context.args.at(0);
  const std::string not_found = tessavoid::FatalReportText(
      "无法找到指定DLL库文件“SkinH_EL.dll”中的输出命令“SkinH_AttachRes”", 0);
  if (kind == L"dir") {
    CreateDirectoryW(engine.c_str(), nullptr);
    CHECKED(ExpectFatal(context, not_found, "a directory named SkinH_EL.dll"));
    CHECK_TRUE(GetFileAttributesW(engine.c_str()) & FILE_ATTRIBUTE_DIRECTORY, "the directory stays");
  } else if (kind == L"empty") {
    WriteAll(engine, "");
    CHECKED(ExpectFatal(context, not_found, "an empty SkinH_EL.dll"));
    CHECK_TRUE(ReadAll(engine).empty(), "the empty file is not replaced");
  } else if (kind == L"cdecl") {
    CopyFileW(context.args.at(1).c_str(), engine.c_str(), FALSE);
    CHECKED(ExpectFatal(context, tessavoid::FatalReportText("调用DLL命令后发现堆栈错误", 6),
                        "an export that leaves its arguments"));
  } else if (kind == L"planted") {
    // The engine's own place is blocked, and a working engine waits in the
    // folder the program is started from, which is also on its PATH.
    const std::wstring planted = Folder(context.exe) + L"\\..\\planted";
    CreateDirectoryW(planted.c_str(), nullptr);
    CopyFileW(context.args.at(1).c_str(), (planted + L"\\SkinH_EL.dll").c_str(), FALSE);
    if (context.args.at(2) == L"dir") CreateDirectoryW(engine.c_str(), nullptr);
    wchar_t path[32767];
    const DWORD n = GetEnvironmentVariableW(L"PATH", path, 32767);
    SetEnvironmentVariableW(L"PATH", (planted + L";" + std::wstring(path, n < 32767 ? n : 0)).c_str());
    CHECKED(ExpectFatal(context, not_found, "an engine planted on PATH and in the current folder",
                        planted));
    CHECK_EQ(GetFileAttributesW((planted + L"\\loaded.txt").c_str()), INVALID_FILE_ATTRIBUTES,
             "the planted engine is never loaded");
    CHECK_EQ(GetFileAttributesW((planted + L"\\called.txt").c_str()), INVALID_FILE_ATTRIBUTES,
             "the planted engine is never called");
  }
}

}  // namespace e2e
