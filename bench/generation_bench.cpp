// Generation of a large list in the portable core, against its floor.
//
// The core makes N names of M characters from the built-in set as the
// generate button makes them, into one text, with the list limits lifted
// (ListLimits::None()) so that it measures generation and not the limit.
// The floor is a bare loop in the same program that does only the work
// itself: the same rand() draws, the same bytes appended to a string
// reserved beforehand. Both start from the same seed, so they make the same
// text, which is compared.
//
// Usage: bench_generation [rounds=7]
// Prints one row per size: what the core made (names, lines and bytes from
// its stats and its text), the best time of each over the rounds, both rates
// and the ratio core / floor (1 means as fast as the floor).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "namelist/char_draw.h"
#include "namelist/name_generation.h"

namespace {

using namespace tessavoid;

constexpr unsigned kSeed = 12345;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct CoreRun {
  GenerationStats stats;
  std::string text;
  double seconds;
};

CoreRun RunCore(long names, int chars) {
  // The boxes' texts as a click reads them, the custom set empty (so the
  // built-in set is drawn from), and the C library's generator.
  const std::string count = std::to_string(names), per_name = std::to_string(chars);
  TextSink sink;
  std::string last;
  std::srand(kSeed);
  const auto start = std::chrono::steady_clock::now();
  const GenerationStats stats =
      GenerateNames(NameRequest{count, per_name, {}}, [] { return std::rand() & 0x7FFF; }, last,
                    sink, ListLimits::None());
  const double seconds = SecondsSince(start);
  return {stats, sink.text(), seconds};
}

// The floor: per character one rand() and its unit of the set appended, per
// name CR LF, into a string reserved for the whole list. The set's length is
// not known to the compiler, and the remainder is taken in 32 bits: the same
// arithmetic as the core's draw.
struct FloorRun {
  std::string text;
  double seconds;
};

FloorRun RunFloor(long names, int chars, std::string_view set, size_t bytes) {
  std::string text;
  text.reserve(bytes);
  std::srand(kSeed);
  const auto start = std::chrono::steady_clock::now();
  const unsigned length = static_cast<unsigned>(set.size());
  for (long n = 0; n < names; ++n) {
    for (int c = 0; c < chars; ++c) {
      const unsigned r = static_cast<unsigned>(std::rand() & 0x7FFF);
      text.append(set.data() + (r % length & ~1u), 2);
    }
    text.append("\r\n", 2);
  }
  const double seconds = SecondsSince(start);
  return {std::move(text), seconds};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  // The set's length must not be a constant the compiler can see.
  volatile size_t set_length = kDefaultCharacterSet.size();
  const std::string_view set(kDefaultCharacterSet.data(), set_length);

  std::printf("generation core against its floor, built-in set, list limits lifted, "
              "best of %d rounds\n",
              rounds);
  std::printf("%9s %5s %9s %9s %10s | %8s %13s | %8s %13s | %5s %9s\n", "names", "chars", "lines",
              "made", "bytes", "core s", "core names/s", "floor s", "floor names/s", "ratio",
              "same text");
  bool all_same = true;
  for (long names : {100000L, 1000000L}) {
    for (int chars : {2, 8}) {
      double core_best = 1e100, floor_best = 1e100;
      CoreRun core;
      bool same = true;
      for (int round = 0; round < rounds; ++round) {
        core = RunCore(names, chars);
        const FloorRun floor = RunFloor(names, chars, set, core.text.size());
        same = same && floor.text == core.text;
        core_best = std::min(core_best, core.seconds);
        floor_best = std::min(floor_best, floor.seconds);
      }
      const double made = static_cast<double>(core.stats.names);
      std::printf("%9ld %5d %9llu %9llu %10zu | %8.4f %13.0f | %8.4f %13.0f | %5.2f %9s\n", names,
                  chars, static_cast<unsigned long long>(core.stats.lines),
                  static_cast<unsigned long long>(core.stats.names), core.text.size(), core_best,
                  made / core_best, floor_best, made / floor_best, floor_best / core_best,
                  same ? "yes" : "NO");
      all_same = all_same && same && !core.stats.stopped_at_limit;
    }
  }
  return all_same ? 0 : 1;
}
