// The Windows Internet functions that the program calls, and the Windows
// Sockets functions with which it ends their connections, loaded at run
// time from System32: the program does not import the libraries, so that no
// copy of them beside the executable is ever loaded in their place.
#pragma once

#include <winsock2.h>
#include <windows.h>
#include <wininet.h>

namespace tessavoid::win {

struct WinInetApi {
  decltype(&::InternetOpenA) InternetOpenA;
  decltype(&::InternetConnectA) InternetConnectA;
  decltype(&::InternetSetOptionA) InternetSetOptionA;
  decltype(&::HttpOpenRequestA) HttpOpenRequestA;
  decltype(&::HttpSendRequestA) HttpSendRequestA;
  decltype(&::HttpQueryInfoA) HttpQueryInfoA;
  decltype(&::InternetQueryDataAvailable) InternetQueryDataAvailable;
  decltype(&::InternetReadFile) InternetReadFile;
  decltype(&::InternetCloseHandle) InternetCloseHandle;
};

// The table, loaded on first use; nullptr when wininet.dll is missing from
// System32 or lacks one of the functions. Safe to call from any thread.
const WinInetApi* WinInet();

struct WinsockApi {
  decltype(&::getpeername) getpeername;
  decltype(&::shutdown) shutdown;
};

// The table, loaded and started (WSAStartup) on first use; nullptr when
// ws2_32.dll is missing from System32, lacks one of the functions or does
// not start. Safe to call from any thread.
const WinsockApi* Winsock();

}  // namespace tessavoid::win
