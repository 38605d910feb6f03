#include "online/title_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/program_title.h"

namespace tessavoid {
namespace {

const std::string kTitle(kProgramTitleUtf8);

// Feeds the body in pieces of the given size (0: in one piece).
bool FoundInPieces(const std::string& body, size_t piece) {
  StreamSearch search(kTitle);
  if (piece == 0) return search.Feed(body);
  for (size_t at = 0; at < body.size(); at += piece) {
    search.Feed(std::string_view(body).substr(at, piece));
  }
  return search.found();
}

TEST(TitleSearch, Table) {
  const std::string utf8_char = reinterpret_cast<const char*>(u8"版");  // three bytes
  struct Case {
    std::string body;
    bool found;
  } cases[] = {
      {"<title>" + kTitle + "</title>", true},
      {"a" + utf8_char + kTitle, true},             // 3 high bytes before it
      {"a" + utf8_char + utf8_char + kTitle, true},  // 6 high bytes before it
      {std::string("x\0y", 3) + kTitle, true},      // after a NUL
      {kTitle, true},
      {"<p>" + kTitle.substr(0, 10), false},        // cut short
      {"TessavoID\xC9\xFA\xB3\xC9V1.0", false},     // only in GBK
      {"TessavoID\xE7\x94\x9F\xE6\x88\x90v1.0", false},  // lower-case v
      {"", false},
  };
  for (const Case& c : cases) {
    for (size_t piece : {size_t{0}, size_t{1}, size_t{2}, size_t{7}, size_t{16}, size_t{4096}}) {
      EXPECT_EQ(FoundInPieces(c.body, piece), c.found)
          << "body of " << c.body.size() << " bytes in pieces of " << piece;
    }
  }
}

TEST(TitleSearch, SplitAcrossReadsAtEveryPlace) {
  const std::string body = std::string(5000, 'x') + kTitle + std::string(100, 'y');
  for (size_t cut = 4990; cut <= 5000 + kTitle.size(); ++cut) {
    StreamSearch search(kTitle);
    search.Feed(std::string_view(body).substr(0, cut));
    EXPECT_TRUE(search.Feed(std::string_view(body).substr(cut))) << "cut at " << cut;
  }
}

TEST(TitleSearch, CarriesOnlyWhatAMatchNeeds) {
  // A match that straddles pieces needs at most the title's length less one
  // byte of what came before: that much of the stream's end is carried,
  // whatever the sizes of the pieces, and no more.
  const size_t most = kTitle.size() - 1;
  for (size_t piece : {size_t{1}, size_t{5}, most - 1, most, most + 1, size_t{9}, size_t{4096}}) {
    StreamSearch search(kTitle);
    std::string fed;
    for (int i = 0; fed.size() < 3 * 4096 + 7; ++i) {
      std::string next = std::string("TessavoID").substr(0, 1 + i % 9);
      next.resize(piece, static_cast<char>('a' + i % 26));
      EXPECT_FALSE(search.Feed(next));
      fed += next;
      const std::string tail = fed.substr(fed.size() - std::min(fed.size(), most));
      ASSERT_EQ(search.carried(), tail) << "pieces of " << piece << ", after " << fed.size();
    }
    EXPECT_TRUE(search.Feed(kTitle)) << "pieces of " << piece;
    EXPECT_TRUE(search.Feed("anything after"));
  }
}

}  // namespace
}  // namespace tessavoid
