// The executable as it comes out of the release zip: its version resource,
// and a start from the folder it was unpacked into.
#include <cstdio>

#include "platform/gbk.h"
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

// Looks up one string of a version block, for example \StringFileInfo\040904b0\ProductName. A
// missing entry gives an empty string, which then fails the caller's comparison. The pointer found
// leads into `data`; the string returned is a copy and may outlive it.
std::wstring VersionString(const std::vector<char>& data, const wchar_t* block, const wchar_t* key) {
  std::wstring path = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + key;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), path.c_str(), &value, &length) || !value) return {};
  return static_cast<const wchar_t*>(value);
}

}  // namespace

void ReleaseScenario(const Context& context) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(context.exe.c_str(), &handle);
  std::vector<char> data(size);
  CHECK_TRUE(size && GetFileVersionInfoW(context.exe.c_str(), 0, size, data.data()),
             "the executable has a version resource");
  // Without a version resource `data` is empty and there is nothing to query; the start further
  // down is still tried.
  if (size) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length);
    CHECK_TRUE(fixed, "the fixed file version is there");
    if (fixed) {
      // The high word is the major number and the low word the minor: 0x00010000 is 1.0, and the
      // zero checked next adds .0.0.
      CHECK_EQ(fixed->dwFileVersionMS, 0x00010000u, "file version 1.0.0.0");
      CHECK_EQ(fixed->dwFileVersionLS, 0u, "file version 1.0.0.0");
    }
    for (const wchar_t* block : {L"080404b0", L"040904b0"}) {
      CHECK_EQ(VersionString(data, block, L"ProductName"), L"TessavoID", "product name");
      CHECK_EQ(VersionString(data, block, L"OriginalFilename"), L"TessavoID.exe",
               "original file name");
      CHECK_EQ(VersionString(data, block, L"FileVersion"), L"1.0.0.0", "version text");
    }
    CHECK_EQ(VersionString(data, L"080404b0", L"FileDescription"),
             tessavoid::win::ToWide("TessavoID 随机昵称生成器"), "Chinese file description");
    CHECK_EQ(VersionString(data, L"040904b0", L"FileDescription"),
             L"TessavoID random nickname generator", "English file description");
  }

  App app(context.exe);
  CHECK_TRUE(app.WaitWindow() != nullptr, "started from the unpacked folder, the window appears");
  if (!app.window()) return;
  const std::wstring folder = context.exe.substr(0, context.exe.find_last_of(L'\\'));
  const DWORD engine = GetFileAttributesW((folder + L"\\SkinH_EL.dll").c_str());
  // A missing file gives INVALID_FILE_ATTRIBUTES, which has every bit set, so the test for the
  // hidden bit alone would pass without the file.
  CHECK_TRUE(engine != INVALID_FILE_ATTRIBUTES && (engine & FILE_ATTRIBUTE_HIDDEN),
             "the first start wrote the hidden SkinH_EL.dll beside it");
  // Posted, not sent, so this call does not wait for the window to handle it; WaitExit does the
  // waiting.
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "closed with exit code 0");
}

}  // namespace e2e
