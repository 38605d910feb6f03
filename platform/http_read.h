// One synchronous HTTP GET through the Windows Internet layer.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

namespace tessavoid::win {

// Called with each piece of the body in order; returning true stops the
// reading early (the caller has seen what it needed).
using BodySink = std::function<bool(std::string_view piece)>;

// GETs `url` as HTTP/1.0 and hands the body to `sink` as it arrives. Any
// failure before the body hands nothing; a transfer that breaks off has
// handed what arrived. The status code and headers decide nothing, except
// that a redirect (301, 302, 303, 307, 308) is followed, to an http or
// https page (never from https to http), at most 20 times: a page that
// redirects once more is a failed read, and so is a redirect whose
// address, as the Location gives it or resolved by RFC 3986 against the
// page, is longer than 4,000 bytes. The read has an internet session of
// its own, closed when it ends.
//
// The whole read, from opening the session to the last piece, has
// `deadline_ms`: it runs on a thread of its own, and when it has not ended
// by then, HttpRead cancels it: nothing more is handed to `sink`, its
// Internet handles are closed, which ends the call it is in, and it makes
// no further request. Since Wine does not end a call when its handle is
// closed, every wait of the Internet layer is also limited to the time
// left, and the read's connections are shut down. HttpRead then returns
// false, after giving the thread a quarter of a second to end.
//
// A read that adds more than 64 MiB to the process's committed memory is
// cancelled in the same way, at once: a server that sends header lines
// without end (Wine's Internet layer keeps every one) fails the read.
// True when the read ended by itself, in time and within that memory,
// whatever it handed.
bool HttpRead(const char* url, const BodySink& sink, DWORD deadline_ms);

}  // namespace tessavoid::win
