/*
 * Checks the rules for web addresses and redirects without asking for a page. CrackUrl is compared
 * part by part, IsRedirectStatus by status, and RedirectChain is driven as a client would: Next
 * before a page, url for its address, then Follow with the Location it gave. WalkChain wraps that
 * order for the table of chains, while the test of the limit makes the calls itself.
 */
#include "net/http_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessavoid {
namespace {

TEST(HttpPolicy, CracksAnAddressIntoTheRequestsParts) {
  struct Case {
    const char* url;
    bool cracks;
    // Refused addresses leave these defaults, which are then not compared.
    UrlScheme scheme = UrlScheme::kOther;
    uint16_t port = 0;
    const char *host = "", *user = "", *password = "", *path = "";
  };
  // A missing or empty port becomes the scheme's own, and a missing path becomes "/". The last @
  // ends the user's part and the first colon in it starts the password, so u:p:q@h gives u and
  // p:q.
  const Case cases[] = {
      {"http://example.org/a/b.html?q=1#top", true, UrlScheme::kHttp, 80, "example.org", "", "",
       "/a/b.html?q=1"},
      {"HTTPS://Example.org", true, UrlScheme::kHttps, 443, "Example.org", "", "", "/"},
      {"http://h:8080?x", true, UrlScheme::kHttp, 8080, "h", "", "", "/?x"},
      {"http://u:p:q@h:/p%20q", true, UrlScheme::kHttp, 80, "h", "u", "p:q", "/p%20q"},
      {"http://a@b@h/", true, UrlScheme::kHttp, 80, "h", "a@b", "", "/"},
      {"http://[::1]:81/", true, UrlScheme::kHttp, 81, "[::1]", "", "", "/"},
      {"http://[::1]/", true, UrlScheme::kHttp, 80, "[::1]", "", "", "/"},
      {"ftp://h/f", true, UrlScheme::kOther, 0, "h", "", "", "/f"},
      {"http://h:65536/", false},
      {"http://h:8o/", false},
      {"http://:80/", false},
      {"http:///p", false},
      {"http:g", false},
      {"//h/p", false},
      {"h/p", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::optional<UrlParts> parts = CrackUrl(c.url);
    ASSERT_EQ(parts.has_value(), c.cracks);
    if (!parts) continue;
    EXPECT_EQ(parts->scheme, c.scheme);
    EXPECT_EQ(parts->port, c.port);
    EXPECT_EQ(parts->host, c.host);
    EXPECT_EQ(parts->user, c.user);
    EXPECT_EQ(parts->password, c.password);
    EXPECT_EQ(parts->path, c.path);
  }
}

TEST(HttpPolicy, RedirectStatuses) {
  for (unsigned status : {301u, 302u, 303u, 307u, 308u}) EXPECT_TRUE(IsRedirectStatus(status));
  // Several of these lie between 300 and 309, so a plain range test would fail here.
  for (unsigned status : {200u, 300u, 304u, 305u, 306u, 309u, 404u}) {
    EXPECT_FALSE(IsRedirectStatus(status)) << status;
  }
}

// Walks a chain from `first` through `locations`: how many pages it would
// ask for, and the address of the last.
struct Walk {
  int pages = 0;
  // Stays empty when the first address is already refused.
  std::string last;
};
Walk WalkChain(const std::string& first, const std::vector<std::string>& locations) {
  RedirectChain chain(first);
  Walk walk;
  for (size_t i = 0;; ++i) {
    if (!chain.Next()) return walk;
    ++walk.pages;
    walk.last = chain.url();
    // The end of the list is tested first, so locations[i] is not read past it. A refused Location
    // leaves `last` at the page that gave it.
    if (i == locations.size() || !chain.Follow(locations[i])) return walk;
  }
}

TEST(HttpPolicy, WhichRedirectsAreFollowed) {
  const std::string long_path(4000 - std::string("http://h/").size(), 'a');
  struct Case {
    const char* what;
    std::string first;
    std::vector<std::string> locations;
    int pages;
    std::string last;
  };
  const Case cases[] = {
      {"relative, resolved against the page", "http://h/a/b#f", {"../c?q#g"}, 2, "http://h/c?q"},
      {"http to https to https", "http://h/", {"https://s/", "//t/x"}, 3, "https://t/x"},
      {"https back to http", "https://s/", {"http://h/"}, 1, "https://s/"},
      {"another scheme", "http://h/", {"ftp://h/f"}, 1, "http://h/"},
      {"a first page of another scheme", "file:///etc/passwd", {}, 0, ""},
      {"a target with no host", "http://h/", {"http:///x"}, 1, "http://h/"},
      {"a target of 4,000 bytes", "http://h/", {"/" + long_path}, 2, "http://h/" + long_path},
      {"a Location of 4,000 bytes", "http://g/", {"http://h/" + long_path}, 2,
       "http://h/" + long_path},
      {"a Location of 4,001 bytes", "http://h/", {"http://h/" + long_path + "b"}, 1, "http://h/"},
      {"a Location resolved to 4,001 bytes", "http://h/" + long_path, {"/" + long_path + "b"}, 1,
       "http://h/" + long_path},
      {"a short Location resolved past 4,000 bytes", "http://h/" + long_path, {"?q"}, 1,
       "http://h/" + long_path},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Walk walk = WalkChain(c.first, c.locations);
    // The first page counts too: one followed redirect makes 2 pages, a refused one leaves 1.
    EXPECT_EQ(walk.pages, c.pages);
    EXPECT_EQ(walk.last, c.last);
  }
}

TEST(HttpPolicy, TwentyRedirectsAreFollowedAndNotOneMore) {
  RedirectChain chain("http://h/0");
  for (int i = 1; i <= RedirectChain::kMaxRedirects; ++i) {
    ASSERT_TRUE(chain.Next());
    ASSERT_TRUE(chain.Follow("/" + std::to_string(i))) << i;
  }
  ASSERT_TRUE(chain.Next());  // the 20th redirect's page is read
  EXPECT_EQ(chain.url(), "http://h/20");
  // The number is written out although the loop runs on kMaxRedirects, so a changed limit fails
  // here.
  EXPECT_EQ(chain.redirects(), 20);
  // Same scheme and host as the addresses followed before, so only the count can refuse it.
  EXPECT_FALSE(chain.Follow("/21"));
}

}  // namespace
}  // namespace tessavoid
