// Generation of a large list in the portable core: N names of M characters
// from the built-in set, as the generate button makes them, into one text.
// Usage: bench_generation [names=1000000] [chars=2]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "namelist/name_generation.h"

namespace {

using namespace tessavoid;

// The boxes hold fixed texts; the generator is the C library's.
class FixedSource : public NameSource {
 public:
  FixedSource(std::string count, std::string chars) : count_(count), chars_(chars) {}
  std::string_view NameCount() override { return count_; }
  std::string_view CharsPerName() override { return chars_; }
  std::string_view CharacterSet() override { return {}; }
  int NextRandom() override { return std::rand() & 0x7FFF; }

 private:
  std::string count_, chars_;
};

}  // namespace

int main(int argc, char** argv) {
  const char* names = argc > 1 ? argv[1] : "1000000";
  const char* chars = argc > 2 ? argv[2] : "2";
  std::srand(12345);
  double best = 1e100;
  size_t bytes = 0;
  for (int round = 0; round < 5; ++round) {
    FixedSource source(names, chars);
    TextSink sink;
    std::string last;
    const auto start = std::chrono::steady_clock::now();
    GenerateNames(source, last, sink, ListLimits::None());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bytes = sink.text().size();
    if (seconds < best) best = seconds;
  }
  const double n = std::atof(names);
  std::printf("generation: %s names of %s characters, %zu bytes, best of 5: %.3f s, %.0f names/s\n",
              names, chars, bytes, best, n / best);
  return 0;
}
