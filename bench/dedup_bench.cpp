// Duplicate removal in the portable core on 10,000, 100,000 and 1,000,000
// lines: the hashing pass against its floor, a bare loop that only splits
// the text at CR LF (at character starts, as SplitAtCrLf does) and hashes
// each line into a set reserved beforehand; and, on the first two sizes,
// the pass that compares every line with every line.
// Usage: bench_dedup
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/gbk_lead_byte.h"
#include "namelist/char_draw.h"
#include "namelist/duplicate_removal.h"

namespace {

using namespace tessavoid;

// A list of `lines` names of two characters of the built-in set.
std::string MakeList(size_t lines) {
  std::string list;
  for (size_t i = 0; i < lines; ++i) {
    for (int c = 0; c < 2; ++c) list.append(UnitAt(kDefaultCharacterSet, 1 + 2 * (std::rand() % 26)));
    list.append("\r\n");
  }
  return list;
}

// Every piece against every piece, emptying later copies, as a reference.
std::string QuadraticPass(std::string_view list) {
  std::vector<std::string> pieces;
  for (std::string_view p : SplitAtCrLf(list)) pieces.emplace_back(p);
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string c = pieces[i];
    for (std::string& p : pieces) {
      if (p == c) p.clear();
    }
    if (!c.empty()) out.append(c).append("\r\n");
  }
  return out;
}

// The floor: the split and the hashing, nothing else. Gives the number of
// distinct lines (the empty one included, when there is one).
size_t FloorPass(std::string_view text, size_t lines) {
  std::unordered_set<std::string_view> seen;
  seen.reserve(lines);
  size_t start = 0;
  size_t i = 0;
  while (text.size() - i >= 2) {
    if (text[i] == '\r' && text[i + 1] == '\n') {
      seen.insert(text.substr(start, i - start));
      i += 2;
      start = i;
    } else {
      i += IsGbkLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    }
  }
  if (start < text.size()) seen.insert(text.substr(start));
  return seen.size();
}

template <typename F>
double Time(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  std::srand(1);
  std::printf("duplicate removal against its floor (split and hash only), best of 5 rounds\n");
  for (size_t lines : {size_t{10000}, size_t{100000}, size_t{1000000}}) {
    const std::string list = MakeList(lines);
    std::string fast, slow;
    size_t distinct = 0;
    double best = 1e100, floor_best = 1e100;
    for (int i = 0; i < 5; ++i) {
      best = std::min(best, Time([&] { fast = UniqueLines(list); }));
      floor_best = std::min(floor_best, Time([&] { distinct = FloorPass(list, lines); }));
    }
    const size_t kept = SplitAtCrLf(fast).size();
    std::printf("%7zu lines, %zu bytes: hashing %.4f s (%.0f lines/s), %zu lines kept; "
                "floor %.4f s (%.0f lines/s), %zu distinct; ratio %.2f",
                lines, list.size(), best, lines / best, kept, floor_best, lines / floor_best,
                distinct, floor_best / best);
    if (lines <= 100000) {
      const double quadratic = Time([&] { slow = QuadraticPass(list); });
      std::printf("; every-line-with-every-line %.3f s, same result: %s", quadratic,
                  slow == fast ? "yes" : "NO");
    }
    std::printf("\n");
  }
  return 0;
}
