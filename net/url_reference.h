// Resolving a URI reference, such as a redirect's Location, against the
// address it was met at, as RFC 3986 section 5.2 says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessavoid {

// The five parts of a URI reference, split by the regular expression of
// RFC 3986 appendix B; an absent part differs from an empty one
// ("http://a/b?" has an empty query, "http://a/b" none).
struct UriParts {
  std::optional<std::string_view> scheme, authority, query, fragment;
  std::string_view path;
};

// ^(([^:/?#]+):)?(//([^/?#]*))?([^?#]*)(\?([^#]*))?(#(.*))?
UriParts SplitUri(std::string_view text);

// The target of `reference` taken relative to the absolute address `base`:
// both split by the regular expression of RFC 3986 appendix B, the
// reference transformed by the strict parser of section 5.2.2 (a scheme in
// the reference makes it absolute, also the base's own scheme: "http:g"
// stays "http:g"), dot segments removed by section 5.2.4 and the parts
// joined again by section 5.3. Nothing is escaped, unescaped or checked
// beyond that: the reference's fragment, if any, is kept.
std::string ResolveReference(std::string_view base, std::string_view reference);

// Section 5.2.4 on a path alone: "/a/b/../c/./d" gives "/a/c/d".
std::string RemoveDotSegments(std::string_view path);

}  // namespace tessavoid
