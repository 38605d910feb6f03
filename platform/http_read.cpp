#include "platform/http_read.h"

#include <winsock2.h>
#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/content_length.h"
#include "net/http_policy.h"
#include "platform/scoped_win.h"
#include "platform/thread.h"
#include "platform/wine_http_cancel.h"
#include "platform/wininet_api.h"

namespace tessavoid::win {

namespace {

constexpr char kAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

// How long a cancelled read is given to end once its handles are closed
// and its connections shut down, before HttpRead returns all the same. It
// makes no request after the cancel either way.
constexpr DWORD kCancelGraceMs = 250;

// How much a read may add to the process's committed memory; a read that
// adds more is cancelled like one that has run out of time. Its own
// buffers take some 100 KiB; Wine's Internet layer keeps every header line
// of an answer, for as long as a server sends them.
constexpr SIZE_T kMemoryBudget = SIZE_T{64} << 20;
// How often the waiting side looks at the memory: often enough that, at
// the pace Wine stores header lines, only a small part of the budget goes
// by between two looks.
constexpr DWORD kWatchMs = 20;

size_t ReadBufferSize(HINTERNET request) {
  char value[32] = {};
  DWORD size = sizeof value - 1;  // HttpQueryInfo writes at most this many bytes here
  const bool announced =
      WinInet()->HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, value, &size, nullptr) != FALSE;
  return ReadBufferSizeFor(announced ? std::string_view(value, size) : std::string_view());
}

// What an answer is: the page itself, a redirect to `location`, or a
// redirect whose Location is too long to be followed, which fails the read.
struct Answer {
  enum Kind { kPage, kRedirect, kRefused } kind = kPage;
  std::string location;  // a redirect's, as the header gives it
};

// A redirect is an answer of a redirect status with a Location header;
// other answers, also a redirect without a Location, are the page. The
// Location's length is asked for first, so that one longer than
// RedirectChain::kMaxAddress is never read.
Answer ReadAnswer(HINTERNET request) {
  const WinInetApi& net = *WinInet();
  DWORD status = 0, size = sizeof status;
  if (!net.HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size,
                          nullptr) ||
      !IsRedirectStatus(status)) {
    return {};
  }
  size = 0;  // the length that the value needs, with its NUL
  const DWORD error = net.HttpQueryInfoA(request, HTTP_QUERY_LOCATION, nullptr, &size, nullptr)
                          ? ERROR_SUCCESS
                          : GetLastError();
  if (error == ERROR_HTTP_HEADER_NOT_FOUND) return {};
  constexpr DWORD kMost = RedirectChain::kMaxAddress;
  const Answer refused = {Answer::kRefused, {}};
  if (error != ERROR_INSUFFICIENT_BUFFER || size > kMost + 1) return refused;
  std::vector<char> location(size + 1);
  size = static_cast<DWORD>(location.size());
  if (!net.HttpQueryInfoA(request, HTTP_QUERY_LOCATION, location.data(), &size, nullptr) ||
      size > kMost) {
    return refused;
  }
  return {Answer::kRedirect, std::string(location.data(), size)};
}

// One read, shared by the caller and the thread that does it. The caller
// waits until the deadline and then cancels: from then on the thread hands
// nothing more to the caller's sink, and the caller closes the Internet
// handles that the thread holds, which ends the call that the thread is
// in. Each handle is closed once, by whichever side gets to it first; the
// thread opens no handle after the cancel that it does not close at once.
class Fetch {
 public:
  enum Slot { kRequest, kConnection, kSession, kSlots };  // the order they close in

  Fetch(std::string address, const BodySink& caller_sink, DWORD deadline_ms)
      : url(std::move(address)), sink_(caller_sink), deadline_(GetTickCount64() + deadline_ms) {}
  Fetch(const Fetch&) = delete;
  Fetch& operator=(const Fetch&) = delete;

  // Keeps a handle that the thread has just opened in `slot` and gives it
  // back; null when the opening failed or the read has been cancelled (the
  // handle is closed then).
  HINTERNET Hold(Slot slot, HINTERNET handle) {
    {
      const ScopedLock held(lock_);
      if (!cancelled_) return handles_[slot] = handle;
    }
    if (handle) WinInet()->InternetCloseHandle(handle);
    return nullptr;
  }
  // Closes the handle in `slot`, unless the caller has closed it already.
  void Close(Slot slot) {
    HINTERNET handle;
    {
      const ScopedLock held(lock_);
      handle = std::exchange(handles_[slot], nullptr);
    }
    if (handle) WinInet()->InternetCloseHandle(handle);
  }
  // The thread's side at its end: every handle that the caller has not
  // closed, in the order of Slot.
  void CloseAll() {
    for (int slot = 0; slot < kSlots; ++slot) Close(static_cast<Slot>(slot));
  }
  // The caller's side at the deadline, in the same order.
  void Cancel() {
    HINTERNET handles[kSlots];
    {
      const ScopedLock held(lock_);
      cancelled_ = true;
      std::copy(handles_, handles_ + kSlots, handles);
      std::fill(handles_, handles_ + kSlots, nullptr);
    }
    for (HINTERNET handle : handles) {
      if (handle) WinInet()->InternetCloseHandle(handle);
    }
  }
  // The caller's sink, unless the read has been cancelled; true stops the
  // read.
  bool Hand(std::string_view piece) {
    const ScopedLock held(lock_);
    return cancelled_ || sink_(piece);
  }
  // What is left of the time until the deadline, at least 1 ms: how long
  // any one wait of the Internet layer may last. Where closing a handle
  // does not end a call in progress (Wine), this ends it by the deadline
  // (wine_http_cancel.h).
  DWORD Remaining() const {
    const ULONGLONG now = GetTickCount64();
    return now >= deadline_ ? 1
                            : static_cast<DWORD>(std::min<ULONGLONG>(deadline_ - now, MAXDWORD));
  }

  const std::string url;

 private:
  const BodySink& sink_;  // valid until cancelled
  const ULONGLONG deadline_;
  CriticalSection lock_;
  HINTERNET handles_[kSlots] = {};
  bool cancelled_ = false;
};

// The private memory that the process has committed.
SIZE_T CommittedMemory() {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION region;
  const BYTE* at = nullptr;
  while (VirtualQuery(at, &region, sizeof region) == sizeof region) {
    const BYTE* next = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize;
    if (region.Type == MEM_PRIVATE && region.State == MEM_COMMIT) total += region.RegionSize;
    if (next <= at) break;
    at = next;
  }
  return total;
}

// Opens the connection and the request for `parts` and sends it; the
// request, or null.
HINTERNET Send(Fetch& fetch, HINTERNET session, const UrlParts& parts) {
  const auto port = static_cast<INTERNET_PORT>(parts.port);
  const WinInetApi& net = *WinInet();
  HINTERNET connection =
      fetch.Hold(Fetch::kConnection,
                 net.InternetConnectA(session, parts.host.c_str(), port,
                                      parts.user.empty() ? nullptr : parts.user.c_str(),
                                      parts.password.empty() ? nullptr : parts.password.c_str(),
                                      INTERNET_SERVICE_HTTP, 0, 0));
  if (!connection) return nullptr;
  char empty[] = "";
  net.InternetSetOptionA(connection, INTERNET_OPTION_PROXY_USERNAME, empty, 0);
  net.InternetSetOptionA(connection, INTERNET_OPTION_PROXY_PASSWORD, empty, 0);
  LimitWaits(connection, fetch.Remaining());  // the request takes them on

  DWORD flags =
      INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_AUTO_REDIRECT;
  if (parts.scheme == UrlScheme::kHttps) flags |= INTERNET_FLAG_SECURE;
  const char* accept_types[] = {"Accept: */* \r\n", nullptr};
  HINTERNET request = fetch.Hold(
      Fetch::kRequest, net.HttpOpenRequestA(connection, "GET", parts.path.c_str(), "HTTP/1.0",
                                            nullptr, accept_types, flags, 0));
  if (!request) return nullptr;
  static const char kHeaders[] = "Accept: */*\r\n\r\n";
  if (!net.HttpSendRequestA(request, kHeaders, sizeof kHeaders - 1, nullptr, 0)) return nullptr;
  return request;
}

// Hands the body to the sink as it arrives. A synchronous read returns
// only once it has filled what it was asked for or the body has ended, so
// each read asks for no more than has already arrived: the sink sees every
// piece as it comes. When nothing is waiting, one byte is asked for, which
// returns as soon as anything comes or with none at the end of the body.
void ReadPieces(Fetch& fetch, HINTERNET request) {
  std::vector<char> buffer(ReadBufferSize(request));
  for (;;) {
    LimitReceiveWait(request, fetch.Remaining());
    DWORD available = 0;
    if (!WinInet()->InternetQueryDataAvailable(request, &available, 0, 0)) return;
    const DWORD ask = std::clamp<DWORD>(available, 1, static_cast<DWORD>(buffer.size()));
    DWORD got = 0;
    if (!WinInet()->InternetReadFile(request, buffer.data(), ask, &got) || got == 0) return;
    if (fetch.Hand(std::string_view(buffer.data(), got))) return;
  }
}

void ReadBody(Fetch& fetch) {
  // Without the Internet library the page cannot be read, like any failed read.
  if (!WinInet()) return;
  HINTERNET session =
      fetch.Hold(Fetch::kSession,
                 WinInet()->InternetOpenA(kAgent, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
  if (!session) return;
  // The system's configured proxy settings apply.
  INTERNET_PROXY_INFO proxy = {INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr};
  WinInet()->InternetSetOptionA(session, INTERNET_OPTION_PROXY, &proxy, sizeof proxy);

  // Redirects are followed here, by the chain's rules, not by the
  // Internet layer (Wine's follows them without end).
  RedirectChain chain(fetch.url);
  for (;;) {
    const std::optional<UrlParts> parts = chain.Next();
    if (!parts) return;
    HINTERNET request = Send(fetch, session, *parts);
    if (!request) return;
    const Answer answer = ReadAnswer(request);
    if (answer.kind == Answer::kPage) return ReadPieces(fetch, request);
    if (answer.kind == Answer::kRefused || !chain.Follow(answer.location)) return;
    fetch.Close(Fetch::kRequest);
    fetch.Close(Fetch::kConnection);
  }
}

// The thread's body: the read, then whatever handles the caller has not
// closed by its cancel.
void RunFetch(Fetch& fetch) {
  ReadBody(fetch);
  fetch.CloseAll();
}

}  // namespace

bool HttpRead(const char* address, const BodySink& sink, DWORD deadline_ms) {
  const SIZE_T memory_limit = CommittedMemory() + kMemoryBudget;
  const std::vector<SOCKET> before = ConnectedSockets();
  const ULONGLONG deadline = GetTickCount64() + deadline_ms;
  StateThread<Fetch> thread(std::make_shared<Fetch>(address, sink, deadline_ms), RunFetch);
  if (!thread.started()) return false;
  for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
    const auto wait = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, kWatchMs));
    if (thread.Wait(wait)) return true;
    if (CommittedMemory() > memory_limit) break;
  }
  thread.Cancel();
  EndConnections(before);
  thread.Wait(kCancelGraceMs);
  return false;
}

}  // namespace tessavoid::win
