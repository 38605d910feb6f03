#include "net/http_policy.h"

#include <utility>

#include "net/url_reference.h"

namespace tessavoid {

namespace {

bool SameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

UrlScheme SchemeOf(std::string_view name) {
  if (SameWithoutCase(name, "http")) return UrlScheme::kHttp;
  if (SameWithoutCase(name, "https")) return UrlScheme::kHttps;
  return UrlScheme::kOther;
}

uint16_t DefaultPort(UrlScheme scheme) {
  switch (scheme) {
    case UrlScheme::kHttp: return 80;
    case UrlScheme::kHttps: return 443;
    case UrlScheme::kOther: break;
  }
  return 0;
}

// Digits only, at most 65535; an empty port is the scheme's own.
std::optional<uint16_t> PortOf(std::string_view digits, UrlScheme scheme) {
  if (digits.empty()) return DefaultPort(scheme);
  uint32_t port = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    port = port * 10 + static_cast<uint32_t>(c - '0');
    if (port > 65535) return std::nullopt;
  }
  return static_cast<uint16_t>(port);
}

}  // namespace

std::string_view WithoutFragment(std::string_view url) { return url.substr(0, url.find('#')); }

std::optional<UrlParts> CrackUrl(std::string_view url) {
  const UriParts split = SplitUri(url);
  if (!split.scheme || !split.authority) return std::nullopt;  // no authority, so no host
  UrlParts parts;
  parts.scheme = SchemeOf(*split.scheme);
  std::string_view authority = *split.authority;

  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) {
    const std::string_view userinfo = authority.substr(0, at);
    const size_t colon = userinfo.find(':');
    parts.user.assign(userinfo.substr(0, colon));
    if (colon != std::string_view::npos) parts.password.assign(userinfo.substr(colon + 1));
    authority.remove_prefix(at + 1);
  }
  // The port follows the last colon, unless that colon is inside an IPv6
  // host's brackets.
  const size_t port_colon = authority.rfind(':');
  const size_t bracket = authority.rfind(']');
  std::string_view port_digits;
  if (port_colon != std::string_view::npos &&
      (bracket == std::string_view::npos || port_colon > bracket)) {
    port_digits = authority.substr(port_colon + 1);
    authority = authority.substr(0, port_colon);
  }
  const std::optional<uint16_t> port = PortOf(port_digits, parts.scheme);
  if (!port || authority.empty()) return std::nullopt;
  parts.port = *port;
  parts.host.assign(authority);
  parts.path = split.path.empty() ? "/" : std::string(split.path);
  if (split.query) parts.path.append("?").append(*split.query);
  return parts;
}

bool IsRedirectStatus(unsigned status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::optional<UrlParts> RedirectChain::Next() {
  std::optional<UrlParts> parts = CrackUrl(url_);
  if (!parts || parts->scheme == UrlScheme::kOther) return std::nullopt;
  if (secure_ && parts->scheme != UrlScheme::kHttps) return std::nullopt;
  secure_ = parts->scheme == UrlScheme::kHttps;
  return parts;
}

bool RedirectChain::Follow(std::string_view location) {
  if (redirects_ == kMaxRedirects || location.size() > kMaxAddress) return false;
  std::string target = std::string(WithoutFragment(ResolveReference(url_, location)));
  if (target.size() > kMaxAddress) return false;
  url_ = std::move(target);
  ++redirects_;
  return true;
}

}  // namespace tessavoid
