#include "namelist/duplicate_edits.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace tessavoid {
namespace {

// The lines of a text that ends at a line end, each distinct non-empty one
// once, each with CR LF; a last line without CR LF gets one.
std::u16string Rebuilt(const std::u16string& text) {
  std::set<std::u16string> seen;
  std::u16string out;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find(u"\r\n", from);
    if (end == std::u16string::npos) end = text.size();
    const std::u16string line = text.substr(from, end - from);
    if (!line.empty() && seen.insert(line).second) out += line + u"\r\n";
    from = end + 2;
  }
  return out;
}

size_t LinesOf(const std::u16string& list) {
  size_t n = 0;
  for (size_t at = list.find(u"\r\n"); at != std::u16string::npos; at = list.find(u"\r\n", at + 2)) ++n;
  return n;
}

std::u16string Digits(std::mt19937& random, size_t n) {
  std::u16string digits(n, u'0');
  for (char16_t& d : digits) d = static_cast<char16_t>(u'0' + random() % 10);
  return digits;
}

// A box's text, edited as the box is.
struct Box {
  std::u16string text;
  struct Call {
    size_t from, to;
    std::u16string units;
  };
  std::vector<Call> calls;
};

auto ReplaceIn(Box& box) {
  return [&box](size_t from, size_t to, const std::u16string& units) {
    box.calls.push_back({from, to, units});
    box.text.replace(from, to - from, units);
  };
}

// Lines costed by their length: a line is as dear as its units.
std::vector<uint64_t> ByLength(const std::vector<ListLine>& lines) {
  std::vector<uint64_t> costs;
  for (const ListLine& line : lines) costs.push_back(line.to - line.from);
  return costs;
}

std::vector<std::u16string> Texts() {
  std::mt19937 random(39);
  std::vector<std::u16string> long_lines;
  for (int i = 0; i < 20; ++i) long_lines.push_back(Digits(random, 4'000));
  std::u16string issue = long_lines[0] + u"\r\n";
  for (const std::u16string& line : long_lines) issue += line + u"\r\n";
  std::u16string short_lines;
  for (int i = 0; i < 3'000; ++i) short_lines += Digits(random, 2) + u"\r\n";
  std::u16string mixed;
  for (const std::u16string& line : long_lines) mixed += line + u"\r\n12\r\n\r\n";
  mixed += long_lines[3];
  return {u"A\r\nB\r\nA\r\nC\r\nB\r\n", u"\r\n\r\nA\r\n\r\nA", u"A\r\nB\r\nA", u"A\r\nB\r\nC",
          u"A\r\nB\r\n", u"a\rb\r\na\nb\r\na\rb\r\n\r\n", u"𠀀\r\n𠀁\r\n𠀀\r\n", u"",
          issue, short_lines, mixed};
}

TEST(DuplicateRemoval, WhereverItStopsEveryDistinctLineStaysInOrder) {
  const EditCosts costs{100, 10};
  for (const std::u16string& text : Texts()) {
    const std::vector<ListLine> lines = ListLines(text);
    const std::vector<uint64_t> layout = ByLength(lines);
    const RemovalStops stops = DuplicateRemovalStops(lines, layout, costs);
    const std::u16string all = Rebuilt(text);
    if (stops.pieces.stops.empty()) {
      EXPECT_TRUE(all == text) << text.size() << " units: no stops, yet lines change";
      continue;
    }
    // Piece by piece, one stop at a time, then every stop again with the
    // pieces that end there and all the stops before it in one.
    Box one_by_one{text, {}};
    DuplicateRemoval step(text, lines, layout, costs, stops, ReplaceIn(one_by_one));
    for (size_t k = 0; k < stops.pieces.stops.size(); ++k) {
      if (k > 0) step.Apply(k - 1, k);
      const size_t at = stops.pieces.stops[k].at;
      ASSERT_TRUE(at == 0 || at == text.size() || text.compare(at - 2, 2, u"\r\n") == 0)
          << "a stop is at a line start";
      const std::u16string done = Rebuilt(text.substr(0, at));
      const std::u16string expected = done + text.substr(at);
      ASSERT_TRUE(one_by_one.text == expected) << text.size() << " units, stop " << k;
      if (k + 1 == stops.pieces.stops.size()) {
        EXPECT_TRUE(expected == all) << text.size() << " units: the last stop is the list rebuilt";
      }
      EXPECT_EQ(stops.pieces.stops[k].count, LinesOf(done)) << "lines done at stop " << k;
      Box at_once{text, {}};
      DuplicateRemoval(text, lines, layout, costs, stops, ReplaceIn(at_once)).Apply(0, k);
      ASSERT_TRUE(at_once.text == expected) << text.size() << " units, up to stop " << k;
    }
  }
}

TEST(DuplicateRemoval, OnlyLinesThatGoAreTakenOut) {
  // Short lines cost 1, a long one 1,000; a run of kept lines that costs
  // at most 2 is put in again with the duplicates around it.
  const std::u16string L(300, u'7');
  const struct Case {
    std::u16string text;
    std::vector<Box::Call> calls;
  } cases[] = {
      {u"A\r\nA\r\nB\r\n", {{3, 6, u""}}},
      {u"\r\nA\r\n\r\n", {{0, 7, u"A\r\n"}}},
      {u"A\r\nB", {{4, 4, u"\r\n"}}},          // only the line end is added
      {u"A\r\nB\r\nA", {{6, 7, u""}}},
      {u"A\r\nB\r\nB\r\nA\r\nB", {{6, 13, u""}}},
      {u"A\r\nA\r\nB\r\nC\r\nA\r\n", {{3, 15, u"B\r\nC\r\n"}}},  // the kept run costs 2
      {u"A\r\nA\r\nB\r\nC\r\nD\r\nA\r\n", {{3, 6, u""}, {12, 15, u""}}},  // 3: left alone
      {u"A\r\nA\r\n" + L + u"\r\nA\r\n", {{3, 6, u""}, {305, 308, u""}}},
      {L + u"\r\n" + L + u"\r\nB", {{302, 605, u"B\r\n"}}},
      {u"A\r\nB\r\n", {}},
  };
  for (const Case& c : cases) {
    const std::vector<ListLine> lines = ListLines(c.text);
    std::vector<uint64_t> layout;
    for (const ListLine& line : lines) layout.push_back(line.to - line.from > 100 ? 1'000 : 1);
    const EditCosts costs{2, 10};
    const RemovalStops stops = DuplicateRemovalStops(lines, layout, costs);
    Box box{c.text, {}};
    if (!stops.pieces.stops.empty()) {
      DuplicateRemoval(c.text, lines, layout, costs, stops, ReplaceIn(box))
          .Apply(0, stops.pieces.stops.size() - 1);
    }
    ASSERT_EQ(box.calls.size(), c.calls.size()) << c.text.size() << " units";
    for (size_t i = 0; i < c.calls.size(); ++i) {
      EXPECT_EQ(box.calls[i].from, c.calls[i].from) << c.text.size() << " units, edit " << i;
      EXPECT_EQ(box.calls[i].to, c.calls[i].to) << c.text.size() << " units, edit " << i;
      EXPECT_TRUE(box.calls[i].units == c.calls[i].units) << c.text.size() << " units, edit " << i;
    }
  }
}

TEST(DuplicateRemoval, StopsChargeTheEditsAndTheLinesPutInAgain) {
  // Lines cost 3 each, an edit 5: A A B A is one edit that puts B in again;
  // with B dearer than the bound it is two edits, and B costs nothing.
  const std::u16string text = u"A\r\nA\r\nB\r\nA\r\n";
  const std::vector<ListLine> lines = ListLines(text);
  const std::vector<uint64_t> layout(lines.size(), 3);
  const struct {
    uint64_t relaid_most;
    std::vector<uint64_t> costs;
  } cases[] = {{3, {0, 5, 8, 8}}, {2, {0, 5, 5, 10}}};
  for (const auto& c : cases) {
    const RemovalStops stops = DuplicateRemovalStops(lines, layout, {c.relaid_most, 5});
    EXPECT_EQ(stops.first_line, 1u);
    std::vector<uint64_t> got;
    for (const PieceStop& stop : stops.pieces.stops) got.push_back(stop.cost);
    EXPECT_EQ(got, c.costs) << "relaid at most " << c.relaid_most;
  }
}

}  // namespace
}  // namespace tessavoid
