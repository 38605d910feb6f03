// Building a list of random names: the draws and appends of the generate
// button, independent of where the texts come from and where they go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessavoid {

// Where generation reads from: the three boxes and the random generator.
// Each box is read anew whenever the algorithm reads it.
class NameSource {
 public:
  virtual ~NameSource() = default;
  virtual void ReadNameCount(std::string& out) = 0;      // names to make
  virtual void ReadCharsPerName(std::string& out) = 0;   // characters per name
  virtual void ReadCharacterSet(std::string& out) = 0;   // custom set, may be empty
  virtual int NextRandom() = 0;                          // the C library's rand()
};

// Where the list goes: one call per character and per line end, in order.
class ListSink {
 public:
  virtual ~ListSink() = default;
  virtual void Append(std::string_view piece) = 0;
};

// The largest list the generate button builds, in bytes of GBK text: 1 MiB,
// about 175,000 names of two characters. A count typed by mistake stops
// there instead of filling memory, and the list box, whose cost grows with
// its lines (about 85 microseconds a line under Wine), stays responsive.
inline constexpr size_t kListByteLimit = size_t{1} << 20;

struct GenerationStats {
  uint64_t draws = 0;
  uint64_t bytes = 0;
  bool stopped_at_limit = false;
};

// One draw: reads the set, picks a unit and stores it in `last_picked`.
void PickRandomChar(NameSource& source, std::string& last_picked);

// Makes the list: for each of the names, draws its characters one by one,
// appending each as it is drawn, then CR LF. Generation stops before the
// first append that would take the list past `byte_limit`; every draw made
// up to then has been appended in order.
GenerationStats GenerateNames(NameSource& source, std::string& last_picked,
                              ListSink& sink,
                              size_t byte_limit = kListByteLimit);

}  // namespace tessavoid
