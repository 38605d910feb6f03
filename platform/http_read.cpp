#include "platform/http_read.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/content_length.h"
#include "platform/scoped_win.h"
#include "platform/wininet_api.h"

namespace tessavoid::win {

namespace {

constexpr char kAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

struct InternetRelease {
  void operator()(HINTERNET handle) const { WinInet()->InternetCloseHandle(handle); }
};
using InternetHandle = ScopedResource<HINTERNET, InternetRelease>;

// The program's internet session: opened on first use, never closed.
HINTERNET Session() {
  static HINTERNET session = nullptr;
  if (!session) {
    session = WinInet()->InternetOpenA(kAgent, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
  }
  return session;
}

struct UrlParts {
  INTERNET_SCHEME scheme = INTERNET_SCHEME_UNKNOWN;
  INTERNET_PORT port = 0;
  std::string host, user, password, path;  // path with its query
};

bool CrackUrl(const std::string& url, UrlParts& parts) {
  std::vector<char> host(url.size() + 1), user(url.size() + 1), password(url.size() + 1),
      path(url.size() + 1), extra(url.size() + 1);
  URL_COMPONENTSA c = {};
  c.dwStructSize = sizeof c;
  c.lpszHostName = host.data();
  c.dwHostNameLength = static_cast<DWORD>(host.size());
  c.lpszUserName = user.data();
  c.dwUserNameLength = static_cast<DWORD>(user.size());
  c.lpszPassword = password.data();
  c.dwPasswordLength = static_cast<DWORD>(password.size());
  c.lpszUrlPath = path.data();
  c.dwUrlPathLength = static_cast<DWORD>(path.size());
  c.lpszExtraInfo = extra.data();
  c.dwExtraInfoLength = static_cast<DWORD>(extra.size());
  if (!WinInet()->InternetCrackUrlA(url.c_str(), static_cast<DWORD>(url.size()), 0, &c)) {
    return false;
  }
  parts.scheme = c.nScheme;
  parts.port = c.nPort;
  parts.host.assign(host.data(), c.dwHostNameLength);
  parts.user.assign(user.data(), c.dwUserNameLength);
  parts.password.assign(password.data(), c.dwPasswordLength);
  parts.path.assign(path.data(), c.dwUrlPathLength);
  parts.path.append(extra.data(), c.dwExtraInfoLength);
  if (parts.path.empty()) parts.path = "/";
  return !parts.host.empty();
}

size_t ReadBufferSize(HINTERNET request) {
  char value[32] = {};
  DWORD size = sizeof value - 1;  // HttpQueryInfo writes at most this many bytes here
  const bool announced =
      WinInet()->HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, value, &size, nullptr) !=
      FALSE;
  return ReadBufferSizeFor(announced ? std::string_view(value, size) : std::string_view());
}

void ReadBody(std::string url, const BodySink& sink) {
  // A fragment is never sent.
  url = url.substr(0, url.find('#'));

  // Without the Internet library the page cannot be read, like any failed read.
  if (!WinInet()) return;
  UrlParts parts;
  if (!CrackUrl(url, parts)) return;
  HINTERNET session = Session();
  if (!session) return;

  InternetHandle connection(WinInet()->InternetConnectA(
      session, parts.host.c_str(), parts.port, parts.user.empty() ? nullptr : parts.user.c_str(),
      parts.password.empty() ? nullptr : parts.password.c_str(), INTERNET_SERVICE_HTTP, 0, 0));
  if (!connection) return;

  // The system's configured proxy settings apply.
  INTERNET_PROXY_INFO proxy = {INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr};
  WinInet()->InternetSetOptionA(session, INTERNET_OPTION_PROXY, &proxy, sizeof proxy);
  char empty[] = "";
  WinInet()->InternetSetOptionA(connection.get(), INTERNET_OPTION_PROXY_USERNAME, empty, 0);
  WinInet()->InternetSetOptionA(connection.get(), INTERNET_OPTION_PROXY_PASSWORD, empty, 0);

  DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;
  if (parts.scheme == INTERNET_SCHEME_HTTPS) flags |= INTERNET_FLAG_SECURE;
  const char* accept_types[] = {"Accept: */* \r\n", nullptr};
  InternetHandle request(WinInet()->HttpOpenRequestA(connection.get(), "GET", parts.path.c_str(),
                                                     "HTTP/1.0", nullptr, accept_types, flags, 0));
  if (!request) return;
  static const char kHeaders[] = "Accept: */*\r\n\r\n";
  if (!WinInet()->HttpSendRequestA(request.get(), kHeaders, sizeof kHeaders - 1, nullptr, 0)) {
    return;
  }

  // A synchronous read returns only once it has filled what it was asked
  // for or the body has ended, so each read asks for no more than has
  // already arrived: the sink sees every piece as it comes. When nothing is
  // waiting, one byte is asked for, which returns as soon as anything comes
  // or with none at the end of the body.
  std::vector<char> buffer(ReadBufferSize(request.get()));
  for (;;) {
    DWORD available = 0;
    if (!WinInet()->InternetQueryDataAvailable(request.get(), &available, 0, 0)) return;
    const DWORD ask = std::clamp<DWORD>(available, 1, static_cast<DWORD>(buffer.size()));
    DWORD got = 0;
    if (!WinInet()->InternetReadFile(request.get(), buffer.data(), ask, &got) || got == 0) return;
    if (sink(std::string_view(buffer.data(), got))) return;
  }
}

// One read on its own thread. The caller waits for it until its deadline
// and may then give up on it; from then on the thread hands nothing more to
// the caller's sink, and whatever it still holds lives until it ends.
struct Fetch {
  Fetch(std::string address, const BodySink& caller_sink)
      : url(std::move(address)), sink(caller_sink), done(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  Fetch(const Fetch&) = delete;
  Fetch& operator=(const Fetch&) = delete;

  // The caller's sink, unless the caller has given up; true stops the read.
  bool Hand(std::string_view piece) {
    const ScopedLock held(lock);
    return abandoned || sink(piece);
  }
  void Abandon() {
    const ScopedLock held(lock);
    abandoned = true;
  }

  const std::string url;
  const BodySink& sink;  // valid while not abandoned
  ScopedHandle done;
  CriticalSection lock;
  bool abandoned = false;
};

DWORD WINAPI FetchThread(void* param) {
  const std::unique_ptr<std::shared_ptr<Fetch>> owned(static_cast<std::shared_ptr<Fetch>*>(param));
  const std::shared_ptr<Fetch> fetch = *owned;
  ReadBody(fetch->url, [&](std::string_view piece) { return fetch->Hand(piece); });
  SetEvent(fetch->done.get());
  return 0;
}

}  // namespace

bool HttpRead(const char* address, const BodySink& sink, DWORD deadline_ms) {
  auto fetch = std::make_shared<Fetch>(address, sink);
  if (!fetch->done) return false;
  auto* handed = new std::shared_ptr<Fetch>(fetch);
  ScopedHandle thread(CreateThread(nullptr, 0, FetchThread, handed, 0, nullptr));
  if (!thread) {
    delete handed;
    return false;
  }
  if (WaitForSingleObject(fetch->done.get(), deadline_ms) == WAIT_OBJECT_0) return true;
  fetch->Abandon();
  return false;
}

}  // namespace tessavoid::win
