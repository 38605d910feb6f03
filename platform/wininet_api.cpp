#include "platform/wininet_api.h"

#include "platform/library.h"

namespace tessavoid::win {

namespace {

bool Bind(HMODULE module, WinInetApi& api) {
  return BindExport(module, "InternetOpenA", api.InternetOpenA) &&
         BindExport(module, "InternetConnectA", api.InternetConnectA) &&
         BindExport(module, "InternetSetOptionA", api.InternetSetOptionA) &&
         BindExport(module, "HttpOpenRequestA", api.HttpOpenRequestA) &&
         BindExport(module, "HttpSendRequestA", api.HttpSendRequestA) &&
         BindExport(module, "HttpQueryInfoA", api.HttpQueryInfoA) &&
         BindExport(module, "InternetQueryDataAvailable", api.InternetQueryDataAvailable) &&
         BindExport(module, "InternetReadFile", api.InternetReadFile) &&
         BindExport(module, "InternetCloseHandle", api.InternetCloseHandle);
}

}  // namespace

const WinInetApi* WinInet() {
  // Initialised once, also when threads call at the same time.
  static const WinInetApi* const api = LoadSystemApi(L"wininet.dll", Bind);
  return api;
}

}  // namespace tessavoid::win
