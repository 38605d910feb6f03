// How a cancelled HTTP read is ended under Wine. HttpRead (http_read.h)
// cancels a read by closing its Internet handles, which on Windows ends the
// call in progress on them; Wine's Internet layer goes on waiting in that
// call for its connection. The read ends there all the same: every wait of
// the Internet layer is limited to the time left, and the connections that
// the read opened are shut down, found by a scan of the process's sockets.
#pragma once

#include <winsock2.h>
#include <windows.h>
#include <wininet.h>

#include <vector>

namespace tessavoid::win {

// Limits the connect, send and receive waits of `handle` to `ms`; the
// handles made from it take them on.
void LimitWaits(HINTERNET handle, DWORD ms);

// Limits the receive wait of `request` to `ms`, before each read of its
// body.
void LimitReceiveWait(HINTERNET request, DWORD ms);

// The process's sockets that are connected to a peer; none when the
// Windows Sockets library cannot be loaded from System32.
std::vector<SOCKET> ConnectedSockets();

// Ends the connections of a cancelled read: every socket connected now
// that was not before it began (`before`, from ConnectedSockets). The
// read's Internet session is its own and the program has no sockets of
// its own, so these are the read's. A socket shut down ends the call in
// progress on it, and the Internet layer still closes the socket itself.
void EndConnections(const std::vector<SOCKET>& before);

}  // namespace tessavoid::win
