// Which addresses an HTTP read goes to: an address cracked into the parts
// that a request is made of, and the rules by which redirects are
// followed. Portable; http_read.cpp makes the requests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessavoid {

enum class UrlScheme { kOther, kHttp, kHttps };

struct UrlParts {
  UrlScheme scheme = UrlScheme::kOther;
  uint16_t port = 0;  // as written, or the scheme's own (80, 443)
  std::string host, user, password;
  std::string path;  // with its query; "/" where the address has no path
};

// `url` split as RFC 3986 appendix B reads it (SplitUri), its authority into user,
// password, host and port, nothing unescaped. The scheme is compared
// without case; any other than http and https cracks as kOther, port 0.
// Empty when there is no host, or the port is no number up to 65535.
std::optional<UrlParts> CrackUrl(std::string_view url);

// `url` up to its fragment, which is never sent.
std::string_view WithoutFragment(std::string_view url);

// 301, 302, 303, 307 and 308: the answers that redirect when they carry a
// Location; any other answer is the page.
bool IsRedirectStatus(unsigned status);

// The addresses of one read: the first, then each redirect's target, as
// long as the rules allow. Only http and https pages are read; once a page
// has been asked for over https, none is asked for without it; at most
// kMaxRedirects redirects are followed, and a target longer than
// kMaxAddress, as the Location gives it or once resolved against the page
// that gave it, is not.
class RedirectChain {
 public:
  static constexpr int kMaxRedirects = 20;
  static constexpr size_t kMaxAddress = 4000;
  // Wine cuts a header's value at this many bytes without a word; a cut
  // address must never pass for the whole one.
  static constexpr size_t kHeaderValueCut = 4085;
  static_assert(kMaxAddress < kHeaderValueCut, "a cut Location would be taken as an address");

  explicit RedirectChain(std::string_view first) : url_(WithoutFragment(first)) {}

  // The parts of the address to read now, or empty when the rules refuse
  // it (then the read fails).
  std::optional<UrlParts> Next();
  // The page just read redirects to `location`; false when that is not
  // followed (then the read fails), else Next() gives the target.
  bool Follow(std::string_view location);

  const std::string& url() const { return url_; }  // without its fragment
  int redirects() const { return redirects_; }

 private:
  std::string url_;
  int redirects_ = 0;
  bool secure_ = false;  // a page of this read was asked for over https
};

}  // namespace tessavoid
