#include "platform/wine_http_cancel.h"

#include <algorithm>

#include "platform/library.h"
#include "platform/wininet_api.h"

namespace tessavoid::win {

namespace {

// The Windows Sockets functions with which the scan finds and ends the
// connections, loaded at run time from System32 like the Internet
// functions (wininet_api.h).
struct WinsockApi {
  decltype(&::getpeername) getpeername;
  decltype(&::shutdown) shutdown;
};

bool BindSockets(HMODULE module, WinsockApi& api) {
  decltype(&::WSAStartup) startup = nullptr;
  WSADATA data;
  return BindExport(module, "WSAStartup", startup) && startup(MAKEWORD(2, 2), &data) == 0 &&
         BindExport(module, "getpeername", api.getpeername) &&
         BindExport(module, "shutdown", api.shutdown);
}

// The table, loaded and started (WSAStartup) on first use; nullptr when
// ws2_32.dll is missing from System32, lacks one of the functions or does
// not start. Safe to call from any thread.
const WinsockApi* Winsock() {
  static const WinsockApi* const api = LoadSystemApi(L"ws2_32.dll", BindSockets);
  return api;
}

// The handle values under which sockets are looked for: far more than the
// handles that this program holds.
constexpr UINT_PTR kSocketValuesBelow = 0x10000;

}  // namespace

void LimitWaits(HINTERNET handle, DWORD ms) {
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                       INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    WinInet()->InternetSetOptionA(handle, option, &ms, sizeof ms);
  }
}

void LimitReceiveWait(HINTERNET request, DWORD ms) {
  WinInet()->InternetSetOptionA(request, INTERNET_OPTION_RECEIVE_TIMEOUT, &ms, sizeof ms);
}

std::vector<SOCKET> ConnectedSockets() {
  std::vector<SOCKET> sockets;
  const WinsockApi* net = Winsock();
  if (!net) return sockets;
  for (UINT_PTR value = 4; value < kSocketValuesBelow; value += 4) {
    sockaddr_storage peer;
    int size = sizeof peer;
    const auto socket = static_cast<SOCKET>(value);
    if (net->getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0) {
      sockets.push_back(socket);
    }
  }
  return sockets;
}

void EndConnections(const std::vector<SOCKET>& before) {
  const WinsockApi* net = Winsock();
  if (!net) return;
  for (SOCKET socket : ConnectedSockets()) {
    if (std::find(before.begin(), before.end(), socket) == before.end()) {
      net->shutdown(socket, SD_BOTH);
    }
  }
}

}  // namespace tessavoid::win
