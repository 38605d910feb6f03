// Duplicate removal in the portable core: the hashing pass on 1,000,000
// lines, and, on 10,000 and 100,000 lines, the same against the pass that
// compares every line with every line.
// Usage: bench_dedup
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

template <typename F>
double Time(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  std::srand(1);
  for (size_t lines : {size_t{10000}, size_t{100000}, size_t{1000000}}) {
    const std::string list = MakeList(lines);
    std::string fast, slow;
    double best = 1e100;
    for (int i = 0; i < 3; ++i) best = std::min(best, Time([&] { fast = UniqueLines(list); }));
    std::printf("%7zu lines: hashing %.4f s (%.0f lines/s), %zu lines kept", lines, best,
                lines / best, SplitAtCrLf(fast).size());
    if (lines <= 100000) {
      const double quadratic = Time([&] { slow = QuadraticPass(list); });
      std::printf("; every-line-with-every-line %.3f s, same result: %s", quadratic,
                  slow == fast ? "yes" : "NO");
    }
    std::printf("\n");
  }
  return 0;
}
