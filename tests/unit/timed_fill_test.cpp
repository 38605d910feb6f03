#include "fill/timed_fill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "namelist/list_pieces.h"
#include "namelist/paste_budget.h"

namespace tessavoid {
namespace {

// `n` stops after the start, each estimated at `step` more than the last.
TextPieces EvenStops(size_t n, uint64_t step) {
  TextPieces pieces;
  for (size_t i = 0; i <= n; ++i) {
    pieces.stops.push_back({i * step, static_cast<uint32_t>(i), static_cast<uint32_t>(i), true});
  }
  return pieces;
}

// A box with a time model of its own, apart from the plan's estimates: a
// piece that ends at `stop` takes `rate(stop)` ns of the clock for each
// estimated ns of the text that the box lays out for it, and `fixed` ns
// more. That text is the piece's own, or, in a box that lays its whole
// line out again, everything up to the piece's end; and in both the text
// after the pieces, estimated at `after`.
struct FakeBox {
  uint64_t now = 0;
  uint64_t fixed = 0;
  double (*rate)(size_t stop) = nullptr;
  bool lays_out_whole = false;
  uint64_t after = 0;
  std::vector<std::pair<size_t, size_t>> pieces;
  uint64_t last_start = 0;

  size_t Put(const TextPieces& text, const PiecePlan& plan) {
    const std::vector<PieceStop>& stops = text.stops;
    return PutInPieces(text, plan, [&] { return now; }, [&](size_t i, size_t j) {
      pieces.emplace_back(i, j);
      last_start = now;
      const uint64_t laid_out = (lays_out_whole ? stops[j].cost : stops[j].cost - stops[i].cost) + after;
      now += fixed + static_cast<uint64_t>(rate(j) * static_cast<double>(laid_out));
    });
  }
};

TEST(TimedFill, ACheapTextGoesInAsOnePiece) {
  const TextPieces stops = EvenStops(1000, 1'000'000);  // 1 s in all
  FakeBox box;
  box.rate = [](size_t) { return 1.0; };
  EXPECT_EQ(box.Put(stops, PiecePlan::Default()), 1000u);
  ASSERT_EQ(box.pieces.size(), 1u);
  EXPECT_EQ(box.pieces[0], std::make_pair(size_t{0}, size_t{1000}));
}

TEST(TimedFill, EveryPieceStartsInTimeAndTheLastEndsNearTheDeadline) {
  // Boxes as fast as the estimate says down to thirty times slower,
  // one that slows down as it fills, and one that turns slower by half
  // from piece to piece in its second half, as a text that changes kind
  // may: none passes the deadline by more than a share of it, and a box
  // fast enough takes everything.
  const PiecePlan plan = PiecePlan::Default();
  struct Case {
    const char* name;
    double (*rate)(size_t);
    bool all;
  } cases[] = {
      {"as estimated", [](size_t) { return 0.3; }, true},
      {"3 times slower", [](size_t) { return 3.0; }, false},
      {"30 times slower", [](size_t) { return 30.0; }, false},
      {"slower as it fills", [](size_t j) { return 0.1 + static_cast<double>(j) / 2000.0; }, false},
      {"turning slower", [](size_t j) { return j < 5000 ? 1.0 : 1.5 + (j - 5000) / 1000.0; }, false},
  };
  for (const Case& c : cases) {
    const TextPieces stops = EvenStops(10'000, 2'000'000);  // 20 s estimated
    FakeBox box;
    box.rate = c.rate;
    box.fixed = 1'000'000;
    const size_t reached = box.Put(stops, plan);
    EXPECT_EQ(reached == 10'000, c.all) << c.name;
    EXPECT_LT(box.last_start, plan.deadline_ns) << c.name;
    EXPECT_LT(box.now, plan.deadline_ns * 5 / 4) << c.name << ": " << box.now;
    EXPECT_GT(reached, 0u) << c.name;
    if (!c.all) {
      EXPECT_GT(box.now, plan.deadline_ns / 2) << c.name << ": the time is used";
    }
  }
}

TEST(TimedFill, ABoxThatLaysOutItsWholeLineAgainIsChargedItForEachPiece) {
  // A piece costs what the whole text up to its end is estimated at: the
  // rate seen on the first piece tells that the next, longer one takes
  // longer still, and the text is cut in time.
  const PiecePlan plan = PiecePlan::Default();
  TextPieces stops;
  stops.relaid_whole = true;
  for (uint32_t i = 0; i <= 100'000; ++i) {
    stops.stops.push_back({150'000'000 + i * 100'000ull, i, i, true});
  }
  FakeBox box;
  box.rate = [](size_t) { return 2.0; };
  box.lays_out_whole = true;
  const size_t reached = box.Put(stops, plan);
  EXPECT_LT(reached, 100'000u);
  EXPECT_LT(box.now, plan.deadline_ns * 5 / 4);
  EXPECT_GT(box.now, plan.deadline_ns / 2);
}

TEST(TimedFill, AStopTooCostlyForTheTimeLeftIsNotStarted) {
  // 1,000 stops of 1 ms, one stop that alone is estimated at `big`, and
  // 100 more of 1 ms, in a box as fast as the estimate. The pieces reach
  // the costly stop after about 1 s; from there it goes in only when, at
  // the rate seen, it ends by half the time left: 3 s does, 100 s does not,
  // and then nothing after it starts either.
  const PiecePlan plan = PiecePlan::Default();
  struct Case {
    uint64_t big;
    bool goes_in;
  } cases[] = {{3'000'000'000, true}, {100'000'000'000, false}};
  for (const Case& c : cases) {
    TextPieces stops = EvenStops(1000, 1'000'000);
    for (uint32_t i = 1; i <= 101; ++i) {
      const uint64_t cost = stops.stops.back().cost + (i == 1 ? c.big : 1'000'000);
      stops.stops.push_back({cost, 1000 + i, 1000 + i, true});
    }
    FakeBox box;
    box.rate = [](size_t) { return 1.0; };
    box.fixed = 1'000'000;
    const size_t reached = box.Put(stops, plan);
    EXPECT_LT(box.last_start, plan.deadline_ns) << c.big;
    EXPECT_LT(box.now, plan.deadline_ns * 5 / 4) << c.big << ": " << box.now;
    if (c.goes_in) {
      EXPECT_GT(reached, 1000u) << c.big;
    } else {
      EXPECT_EQ(reached, 1000u) << c.big;
      EXPECT_LT(box.now, plan.deadline_ns / 2) << c.big << ": nothing waited out";
    }
  }
}

TEST(TimedFill, TheQueueIsLookedAtBetweenPiecesAtMostASecondApart) {
  // The window counts as hung after 5 s without a look at its queue, and
  // Wine 10 passes a look on to its server at most every 3 s: at a steady
  // rate, fast or slow, every piece takes at most a second, and the look
  // comes between each two pieces, not before the first or after the last.
  const PiecePlan plan = PiecePlan::Default();
  for (double rate : {0.3, 1.0, 3.0}) {
    const TextPieces stops = EvenStops(10'000, 2'000'000);  // 20 s estimated
    uint64_t now = 0, last_look = 0, longest = 0;
    size_t pieces = 0, looks = 0;
    PutInPieces(
        stops, plan, [&] { return now; },
        [&](size_t i, size_t j) {
          ++pieces;
          now += static_cast<uint64_t>(rate * static_cast<double>(PieceCost(stops, i, j)));
        },
        [&] {
          ++looks;
          if (now - last_look > longest) longest = now - last_look;
          last_look = now;
        });
    EXPECT_GT(pieces, 2u) << rate;
    EXPECT_EQ(looks, pieces - 1) << rate;
    EXPECT_LE(longest, 1'000'000'000u) << rate;
    EXPECT_LE(now - last_look, 1'000'000'000u) << rate << ": the last piece";
  }
}

TEST(TimedFill, ACutFallsAtTheLastWholeStop) {
  std::vector<PieceStop> stops = EvenStops(6, 1).stops;
  stops[4].whole = stops[5].whole = false;
  EXPECT_EQ(LastWholeStop(stops, 5), 3u);
  EXPECT_EQ(LastWholeStop(stops, 6), 6u);
  stops[1].whole = false;
  EXPECT_EQ(LastWholeStop(stops, 1), 0u);
}

TEST(TimedFill, CharactersAreOfTheKindTheirBytesTell) {
  struct Case {
    unsigned char lead, trail;
    CharKind kind;
  } cases[] = {
      {0xC3, 0xC8, CharKind::kCommon},  // 萌, GB2312's ideographs
      {'7', 0, CharKind::kOther},       {'a', 0, CharKind::kOther},
      {0xA1, 0xEB, CharKind::kOther},   // U+2030, GB2312's signs
      {0xC8, 0x63, CharKind::kRare},    // an ideograph of GBK's extensions
      {0x81, 0x40, CharKind::kRare},    {'\r', 0, CharKind::kRare},
      {0x80, 0, CharKind::kRare},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOfGbk(c.lead, c.trail), c.kind) << int(c.lead);
  EXPECT_EQ(FirstEstimateFactor(CharKind::kCommon), 1u);
  EXPECT_GT(FirstEstimateFactor(CharKind::kRare), FirstEstimateFactor(CharKind::kOther));
}

TEST(ListPieces, StopsAtEveryNameEndAndInsideLongNamesOnly) {
  // A short name, a long one of ideographs, an empty one, and a name that
  // ends in a lead byte with no character after it.
  std::string list = "\xC3\xC8" "7\r\n";
  for (int i = 0; i < 70; ++i) list += "\xC3\xC8";
  list += "\r\n\r\n" "a\xC3\r\n";
  const std::vector<uint32_t> ends = {5, 5 + 142, 5 + 144, 5 + 144 + 4};
  const std::vector<PieceStop> stops = ListPieceStops(list, ends).stops;
  std::vector<uint32_t> whole_at, counts;
  size_t inner = 0;
  for (const PieceStop& s : stops) {
    if (s.whole) {
      whole_at.push_back(s.at);
      counts.push_back(s.count);
    } else {
      ++inner;
    }
  }
  // Characters: 萌 7 CR LF | 70 x 萌 CR LF | CR LF | a, the lone lead, CR LF.
  EXPECT_EQ(whole_at, (std::vector<uint32_t>{0, 4, 4 + 72, 4 + 74, 4 + 74 + 4}));
  EXPECT_EQ(counts, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(inner, 70u);  // after each character of the long name, before its CR LF
  for (size_t i = 1; i < stops.size(); ++i) EXPECT_GE(stops[i].cost, stops[i - 1].cost);
  // The digit is charged as eight ideographs would be on its own.
  const std::vector<PieceStop> digit = ListPieceStops("7\r\n", {3}).stops;
  const std::vector<PieceStop> ideograph = ListPieceStops("\xC3\xC8\r\n", {4}).stops;
  EXPECT_EQ(digit.back().cost, ShowCostModel::CharCost(0, 0, false) * 8);
  EXPECT_EQ(ideograph.back().cost, ShowCostModel::CharCost(0, 0, true));
}

TEST(PastePieces, StopsBetweenCharactersAndForListsAtLineEnds) {
  auto kind = [](char16_t u) { return u == u'萌' ? CharKind::kCommon : CharKind::kOther; };
  const std::u16string text = u"萌\U0001F600\r\nab\r\n";
  const TextPieces pieces = PastePieceStops(u"", text, u"", {true, 7}, kind);
  std::vector<uint32_t> at;
  for (const PieceStop& s : pieces.stops) at.push_back(s.at);
  // Not inside the pair, not between CR and LF.
  EXPECT_EQ(at, (std::vector<uint32_t>{0, 1, 3, 5, 6, 7, 9}));
  EXPECT_EQ(pieces.stops.back().count, 6u);
  EXPECT_FALSE(pieces.relaid_whole);
  const TextPieces lines = PastePieceStops(u"", text, u"", {true, 7}, kind, StopsCut::kAtLineEnds);
  std::vector<uint32_t> whole;
  for (const PieceStop& s : lines.stops) {
    if (s.whole) whole.push_back(s.at);
  }
  EXPECT_EQ(whole, (std::vector<uint32_t>{0, 5, 9}));
  EXPECT_EQ(lines.stops[3].count, 1u);  // after the first line
  EXPECT_EQ(lines.stops.back().count, 2u);
  // The emoji is rare whatever the test says: it costs more than 萌.
  const TextPieces pair = PastePieceStops(u"", u"\U0001F600", u"", {true, 7}, kind);
  EXPECT_EQ(pair.stops.back().cost,
            ShowCostModel::CharCost(0, 0, false) * FirstEstimateFactor(CharKind::kRare));
  // A single-line box lays out its whole line for every piece, and the
  // text after a paste in a multi-line box is charged to every piece.
  EXPECT_TRUE(PastePieceStops(u"", text, u"", {false, 7}, kind).relaid_whole);
  EXPECT_GT(PastePieceStops(u"", text, u"xyz", {true, 7}, kind).cost_per_piece, 0u);
}

}  // namespace
}  // namespace tessavoid
