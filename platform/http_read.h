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
// handed what arrived. The status code and headers decide nothing; a
// redirect is followed by the Internet layer. The internet session is opened
// on first use and kept until the process ends.
//
// The whole read, from opening the connection to the last piece, has
// `deadline_ms`: the read runs on a thread of its own, and when it has not
// ended by then, HttpRead returns false and hands nothing more to `sink`
// (the thread is left to end with the process). True when the read ended
// in time, whatever it handed.
bool HttpRead(const char* url, const BodySink& sink, DWORD deadline_ms);

}  // namespace tessavoid::win
