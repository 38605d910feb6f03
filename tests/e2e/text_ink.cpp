/*
 * Turns a capture of the screen into a mask of ink and judges a column of characters by it.
 * CheckWholeColumn drives the chain: InkOf makes the mask of the captured picture, InkRuns finds
 * the row ranges in it, and these are joined and measured for a single check.
 */
#include "text_ink.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "wine_harness/harness.h"

namespace e2e {

bool Ink::RowInked(int y) const {
  for (int x = 0; x < width; ++x) {
    if (At(x, y)) return true;
  }
  return false;
}

std::string Ink::Shown() const {
  std::string rows;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rows += At(x, y) ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

Ink InkOf(const Picture& picture) {
  Ink ink{picture.width, picture.height,
          std::vector<bool>(static_cast<size_t>(picture.width) * picture.height)};
  std::vector<int> distance(ink.mask.size());
  int strongest = 0;
  for (int y = 0; y < picture.height; ++y) {
    const DWORD background = picture.At(picture.width - 1, y);
    for (int x = 0; x < picture.width; ++x) {
      const int d = Distance(picture.At(x, y), background);
      distance[static_cast<size_t>(y) * picture.width + x] = d;
      strongest = std::max(strongest, d);
    }
  }
  // The threshold hangs on the strongest distance of the whole picture, hence a second pass. With
  // a strongest of 200, a distance of 50 is background (200 > 200 fails) and 51 is ink.
  for (size_t i = 0; i < distance.size(); ++i) ink.mask[i] = strongest > 0 && 4 * distance[i] > strongest;
  return ink;
}

std::vector<std::pair<int, int>> InkRuns(const Ink& ink) {
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < ink.height;) {
    if (!ink.RowInked(y)) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < ink.height && ink.RowInked(y)) ++y;
    runs.emplace_back(top, y);
  }
  return runs;
}

void CheckWholeColumn(const RECT& area, int lines, const std::string& what) {
  // One column more on the right, where the label's background is.
  RECT wider = area;
  wider.right += 1;
  const Ink ink = InkOf(Capture(wider));
  // A character may have blank rows of its own (the dot of 字, above it):
  // of the runs, the nearest are joined until there are as many as lines.
  auto runs = InkRuns(ink);
  // Runs 2-4, 6-14 and 20-30 for two lines have gaps of 2 and 6, so the first two become 2-14. Of
  // equal gaps the upper one is joined. `lines` must be at least 1, as a single run has no
  // neighbour.
  while (static_cast<int>(runs.size()) > lines) {
    size_t nearest = 0;
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
      if (runs[i + 1].first - runs[i].second < runs[nearest + 1].first - runs[nearest].second) {
        nearest = i;
      }
    }
    runs[nearest].second = runs[nearest + 1].second;
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(nearest) + 1);
  }
  int tallest = 0;
  for (const auto& run : runs) tallest = std::max(tallest, run.second - run.first);
  bool even = true;
  for (const auto& run : runs) even = even && 4 * (run.second - run.first) >= 3 * tallest;
  // `even` also holds when there are no runs, so emptiness is caught here. A run's end is
  // exclusive: when it equals the height, the bottom row has ink.
  const bool inside = !runs.empty() && runs.front().first > 0 && runs.back().second < ink.height;
  std::string heights;
  for (const auto& run : runs) heights += " " + std::to_string(run.first) + "-" + std::to_string(run.second);
  const bool ok = static_cast<int>(runs.size()) == lines && inside && even;
  CHECK_TRUE(ok, what + " stands whole: " + std::to_string(lines) +
                     " characters apart, inside its " + std::to_string(ink.height) +
                     " rows, of one height (rows of ink:" + heights + ")");
  if (!ok) std::fputs(ink.Shown().c_str(), stdout);
}

}  // namespace e2e
