#include "platform/wininet_api.h"

#include "platform/library.h"

namespace tessavoid::win {

namespace {

const WinInetApi* Load() {
  static WinInetApi api;
  const HMODULE module = LoadSystemLibrary(L"wininet.dll");
  if (!module) return nullptr;
  const bool complete =
      BindExport(module, "InternetOpenA", api.InternetOpenA) &&
      BindExport(module, "InternetConnectA", api.InternetConnectA) &&
      BindExport(module, "InternetSetOptionA", api.InternetSetOptionA) &&
      BindExport(module, "InternetCrackUrlA", api.InternetCrackUrlA) &&
      BindExport(module, "InternetCombineUrlA", api.InternetCombineUrlA) &&
      BindExport(module, "HttpOpenRequestA", api.HttpOpenRequestA) &&
      BindExport(module, "HttpSendRequestA", api.HttpSendRequestA) &&
      BindExport(module, "HttpQueryInfoA", api.HttpQueryInfoA) &&
      BindExport(module, "InternetQueryDataAvailable", api.InternetQueryDataAvailable) &&
      BindExport(module, "InternetReadFile", api.InternetReadFile) &&
      BindExport(module, "InternetCloseHandle", api.InternetCloseHandle);
  return complete ? &api : nullptr;
}

}  // namespace

const WinInetApi* WinInet() {
  static const WinInetApi* const api = Load();  // thread-safe initialisation
  return api;
}

}  // namespace tessavoid::win
