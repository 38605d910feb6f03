#include <gtest/gtest.h>

#include "net/url_reference.h"

namespace tessavoid {
namespace {

struct Case {
  const char* reference;
  const char* target;
};

// RFC 3986 section 5.4, every row, against its base.
constexpr char kBase[] = "http://a/b/c/d;p?q";

// A relative path replaces what follows the last slash of the base path, and dot segments are then
// worked off: "../g" on /b/c/d;p makes /b/c/../g and so /b/g. An empty reference keeps the base's
// path and query.
TEST(UrlReference, NormalExamples) {
  const Case cases[] = {
      {"g:h", "g:h"},
      {"g", "http://a/b/c/g"},
      {"./g", "http://a/b/c/g"},
      {"g/", "http://a/b/c/g/"},
      {"/g", "http://a/g"},
      {"//g", "http://g"},
      {"?y", "http://a/b/c/d;p?y"},
      {"g?y", "http://a/b/c/g?y"},
      {"#s", "http://a/b/c/d;p?q#s"},
      {"g#s", "http://a/b/c/g#s"},
      {"g?y#s", "http://a/b/c/g?y#s"},
      {";x", "http://a/b/c/;x"},
      {"g;x", "http://a/b/c/g;x"},
      {"g;x?y#s", "http://a/b/c/g;x?y#s"},
      {"", "http://a/b/c/d;p?q"},
      {".", "http://a/b/c/"},
      {"./", "http://a/b/c/"},
      {"..", "http://a/b/"},
      {"../", "http://a/b/"},
      {"../g", "http://a/b/g"},
      {"../..", "http://a/"},
      {"../../", "http://a/"},
      {"../../g", "http://a/g"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveReference(kBase, c.reference), c.target) << c.reference;
}

// Surplus ".." steps stop at the root, so "../../../g" gives /g. Dots count as steps when they
// fill a whole segment of the path: "..g" stays as it is, and so does "/../" in a query or
// fragment.
TEST(UrlReference, AbnormalExamples) {
  const Case cases[] = {
      {"../../../g", "http://a/g"},
      {"../../../../g", "http://a/g"},
      {"/./g", "http://a/g"},
      {"/../g", "http://a/g"},
      {"g.", "http://a/b/c/g."},
      {".g", "http://a/b/c/.g"},
      {"g..", "http://a/b/c/g.."},
      {"..g", "http://a/b/c/..g"},
      {"./../g", "http://a/b/g"},
      {"./g/.", "http://a/b/c/g/"},
      {"g/./h", "http://a/b/c/g/h"},
      {"g/../h", "http://a/b/c/h"},
      {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
      {"g;x=1/../y", "http://a/b/c/y"},
      {"g?y/./x", "http://a/b/c/g?y/./x"},
      {"g?y/../x", "http://a/b/c/g?y/../x"},
      {"g#s/./x", "http://a/b/c/g#s/./x"},
      {"g#s/../x", "http://a/b/c/g#s/../x"},
      {"http:g", "http:g"},  // the strict parser's answer
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveReference(kBase, c.reference), c.target) << c.reference;
}

// What a version page's redirect meets that the examples above leave out:
// a base without a path, a base with a port and user, an empty query.
TEST(UrlReference, OtherBases) {
  // In "a/b/../../c/./x" the two ".." cancel a and b, "." goes, and the base's old query is
  // dropped, leaving /c/x. A bare "?" keeps its mark, since an empty query isn't the same as none.
  struct BaseCase {
    const char* base;
    const char* reference;
    const char* target;
  } cases[] = {
      {"http://h", "x", "http://h/x"},
      {"http://h", "?q", "http://h?q"},
      {"http://u:p@h:81/v.html", "../h/ok", "http://u:p@h:81/h/ok"},
      {"http://h/version.html", "?", "http://h/version.html?"},
      {"http://h/version.html?old", "a/b/../../c/./x", "http://h/c/x"},
      {"https://h/a/b", "//other/x/../y", "https://other/y"},
  };
  for (const BaseCase& c : cases) {
    EXPECT_EQ(ResolveReference(c.base, c.reference), c.target) << c.base << " + " << c.reference;
  }
}

}  // namespace
}  // namespace tessavoid
