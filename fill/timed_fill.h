// Putting a long text into an edit box within a time the program keeps
// itself: the text goes in in pieces, the clock is read between them, and
// the text is cut where the time runs out.
//
// The cost models of the list and of pastes (namelist/list_budget.h,
// namelist/paste_budget.h) are fitted to the characters they were measured
// on; other characters, or a font that lacks their glyphs, cost many times
// as much. So the models only give a first estimate, with the characters they
// know least charged the most (CharKind below): it decides whether a text
// is cheap enough to go in at once, and how large the first piece is.
// After that every piece is sized by what the pieces before it really took.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessavoid {

// How well the models know a character.
enum class CharKind : uint8_t {
  kCommon,  // a GB2312 ideograph: what the models were fitted to
  kOther,   // ASCII and GB2312's other characters (digits, letters, signs)
  kRare,    // everything else: GBK's extensions, characters GBK lacks,
            // emoji, lone halves and bytes, which fonts often lack
};

// The first estimate charges a character the model's cost times this: the
// factors stand above how far the models ran short on lists of digits,
// signs, mixed letters and emoji in the list box under both Wines
// (docs/large-lists.md).
constexpr uint64_t FirstEstimateFactor(CharKind kind) {
  return kind == CharKind::kCommon ? 1 : kind == CharKind::kOther ? 8 : 32;
}

// The kind of a GBK character from its bytes: `trail` is 0 for a character
// of one byte.
constexpr CharKind KindOfGbk(unsigned char lead, unsigned char trail) {
  if (trail == 0) {
    return lead >= 0x20 && lead < 0x7F ? CharKind::kOther : CharKind::kRare;
  }
  if (trail < 0xA1 || trail == 0xFF) return CharKind::kRare;
  if (lead >= 0xB0 && lead <= 0xF7) return CharKind::kCommon;
  if (lead >= 0xA1 && lead <= 0xA9) return CharKind::kOther;
  return CharKind::kRare;
}

// A place in the text where a piece may end.
struct PieceStop {
  uint64_t cost;    // first estimate of the box's text up to here, ns
  uint32_t at;      // units of the text before it
  uint32_t count;   // whole names, lines or characters before it
  bool whole;       // a cut may fall here
};

// A text put into a box in pieces: where a piece may end, and how the box
// charges each piece.
struct TextPieces {
  std::vector<PieceStop> stops;  // the text's start first, its end last
  bool relaid_whole = false;     // each piece lays out the whole text again
  uint64_t cost_per_piece = 0;   // what every piece adds (the text after it)
};

// The time a text has, and how it is first cut into pieces.
struct PiecePlan {
  uint64_t deadline_ns;       // from the start of the click or paste
  uint64_t at_once_cost;      // a text estimated at most this goes in at once
  uint64_t first_cost;        // otherwise, the first piece's estimate

  // About 8 s for the text, which leaves the message and the painting
  // around it well within 15 s also on a loaded machine.
  static constexpr uint64_t kDeadline = 8'000'000'000;
  static constexpr PiecePlan Default() { return {kDeadline, 2'000'000'000, 100'000'000}; }
};

// A piece is sized so that, at the rate the last piece went in, it takes
// at most this fraction of what is left, and its estimate at most this
// many times the last one's.
inline constexpr uint64_t kPieceShareOfRest = 3;
inline constexpr uint64_t kPieceGrowth = 4;
// Nor does a piece take more than this at that rate: the thread looks at
// its queue between pieces, and a window whose thread has not done so for
// 5 s counts as hung. Wine 10 asks its server about the queue at most once
// in 3 s, so looks less than 2 s apart are what keeps it from that.
inline constexpr uint64_t kMostPieceNs = 1'000'000'000;

// The estimate of the piece from stop i to stop j.
uint64_t PieceCost(const TextPieces& pieces, size_t i, size_t j);

// Whether the whole text goes in as one piece. The stops start with the
// text's start and end with its end; costs never fall along them.
bool GoesInAtOnce(const TextPieces& pieces, const PiecePlan& plan);

// The last stop at or before `stop` where a cut may fall (the first stop,
// the text's start, always may).
size_t LastWholeStop(const std::vector<PieceStop>& stops, size_t stop);

namespace timed_fill_detail {

// a * b / c, saturated; a plan needs no more precision than a double's.
uint64_t MulDiv(uint64_t a, uint64_t b, uint64_t c);

// The last stop after `from` whose piece from `from` costs at most `most`;
// `from` when not even the next one does.
size_t LastWithin(const TextPieces& pieces, size_t from, uint64_t most);

}  // namespace timed_fill_detail

// Puts the text in: `put(i, j)` puts the units from stops[i].at to
// stops[j].at into the box, `elapsed()` reads the clock in ns from the
// start. Returns the stop up to which the text went in: the last one when
// all of it did. A text that goes in at once is one piece. Otherwise the
// first piece is of the first estimate, every later one sized by the rate
// of the one before, and no piece starts that would run past the deadline
// at that rate; the first goes in also when it is a single stop.
// `between()` runs between two pieces, outside their times.
template <typename Put, typename Elapsed, typename Between>
size_t PutInPieces(const TextPieces& pieces, const PiecePlan& plan, Elapsed&& elapsed, Put&& put,
                   Between&& between) {
  using timed_fill_detail::LastWithin;
  using timed_fill_detail::MulDiv;
  const std::vector<PieceStop>& stops = pieces.stops;
  if (stops.size() < 2) return 0;
  const size_t last = stops.size() - 1;
  if (GoesInAtOnce(pieces, plan)) {
    put(size_t{0}, last);
    return last;
  }
  size_t done = 0;
  uint64_t last_time = 0, last_cost = 0;
  while (done < last) {
    const uint64_t now = elapsed();
    if (now >= plan.deadline_ns) break;
    const uint64_t left = plan.deadline_ns - now;
    size_t to;
    if (last_cost == 0) {
      to = LastWithin(pieces, done, plan.first_cost);
      if (to == done) to = done + 1;
    } else {
      const uint64_t room = left / kPieceShareOfRest < kMostPieceNs ? left / kPieceShareOfRest
                                                                     : kMostPieceNs;
      const uint64_t by_time = MulDiv(last_cost, room, last_time);
      const uint64_t by_growth =
          last_cost > UINT64_MAX / kPieceGrowth ? UINT64_MAX : last_cost * kPieceGrowth;
      to = LastWithin(pieces, done, by_time < by_growth ? by_time : by_growth);
      if (to == done) {
        // Not even one stop fits a share of what is left: it goes in only
        // when at the last rate it ends in good time.
        const uint64_t one = MulDiv(PieceCost(pieces, done, done + 1), last_time, last_cost);
        if (one > left / 2) break;
        to = done + 1;
      }
    }
    if (last_cost != 0) between();
    const uint64_t start = elapsed();
    put(done, to);
    last_time = elapsed() - start;
    if (last_time == 0) last_time = 1;
    last_cost = PieceCost(pieces, done, to);
    if (last_cost == 0) last_cost = 1;
    done = to;
  }
  return done;
}

template <typename Put, typename Elapsed>
size_t PutInPieces(const TextPieces& pieces, const PiecePlan& plan, Elapsed&& elapsed, Put&& put) {
  return PutInPieces(pieces, plan, elapsed, put, [] {});
}

}  // namespace tessavoid
