// The Windows Internet functions that the program calls, loaded at run time
// from System32: the program does not import the library, so that no copy
// of it beside the executable is ever loaded in its place. The Windows
// Sockets functions with which a cancelled read's connections are ended
// under Wine are loaded the same way (wine_http_cancel.cpp).
#pragma once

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

}  // namespace tessavoid::win
