/*
 * Prices pieces from running cost totals and bisects over them for the farthest affordable stop,
 * which needs totals that never fall along the stops.
 */
#include "fill/timed_fill.h"

namespace tessavoid {

uint64_t PieceCost(const TextPieces& pieces, size_t i, size_t j) {
  const std::vector<PieceStop>& stops = pieces.stops;
  // Totals of 100 at i and 250 at j make 150, or 250 when all is laid out again.
  const uint64_t own = pieces.relaid_whole ? stops[j].cost : stops[j].cost - stops[i].cost;
  return own + pieces.cost_per_piece;
}

bool GoesInAtOnce(const TextPieces& pieces, const PiecePlan& plan) {
  return pieces.stops.size() < 2 ||
         PieceCost(pieces, 0, pieces.stops.size() - 1) <= plan.at_once_cost;
}

size_t LastWholeStop(const std::vector<PieceStop>& stops, size_t stop) {
  while (stop > 0 && !stops[stop].whole) --stop;
  return stop;
}

namespace timed_fill_detail {

uint64_t MulDiv(uint64_t a, uint64_t b, uint64_t c) {
  const double r = static_cast<double>(a) * static_cast<double>(b) /
                   static_cast<double>(c == 0 ? 1 : c);
  // Converting a double of 2^64 or more is undefined, hence the cap just below it.
  return r >= 1.8e19 ? UINT64_MAX : static_cast<uint64_t>(r);
}

size_t LastWithin(const TextPieces& pieces, size_t from, uint64_t most) {
  size_t lo = from, hi = pieces.stops.size() - 1;
  while (lo < hi) {
    // Rounds up so that lo = mid advances: from lo 3 and hi 4, rounding down would retry 3
    // forever.
    const size_t mid = lo + (hi - lo + 1) / 2;
    if (PieceCost(pieces, from, mid) <= most) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

}  // namespace timed_fill_detail

}  // namespace tessavoid
