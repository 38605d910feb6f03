// Building a list of random names: the draws and appends of the generate
// button, from the texts of the three boxes as the click read them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "namelist/char_draw.h"
#include "namelist/count_conversion.h"
#include "namelist/list_budget.h"

namespace tessavoid {

// What a click asks for: the texts of the three boxes, read once. The click
// does not return to the message loop before the list is done, so no box
// can change while it runs, and these texts are what every read of a box
// would give.
struct NameRequest {
  std::string_view name_count;      // names to make
  std::string_view chars_per_name;  // characters per name
  std::string_view character_set;   // the custom set, may be empty
};

// Where the list goes: one append per character and per line end, in order.
// When the list reaches a limit, the name that was under way is taken back:
// the list is cut to the end of the last whole name.
class ListSink {
 public:
  virtual ~ListSink() = default;
  // Told once, before the first append, how many bytes the list may reach.
  virtual void Reserve(size_t bytes) { static_cast<void>(bytes); }
  virtual void Append(std::string_view piece) = 0;
  virtual void CutTo(size_t bytes) = 0;
};

// The list as one GBK text.
class TextSink final : public ListSink {
 public:
  void Reserve(size_t bytes) override { text_.reserve(bytes); }
  void Append(std::string_view piece) override { text_.append(piece); }
  void CutTo(size_t bytes) override { text_.resize(bytes); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

struct GenerationStats {
  uint64_t names = 0;  // whole names in the list
  uint64_t draws = 0;  // draws made, those of a name taken back included
  uint64_t bytes = 0;  // of the list
  uint64_t lines = 0;  // of the list, ended by CR LF
  bool stopped_at_limit = false;
};

// One draw from `set` (the custom set's text; the built-in set when it is
// empty): picks a unit with `random` (the C library's rand, or one like it)
// and stores it in `last_picked`.
template <typename Random>
void PickRandomChar(std::string_view set, Random&& random, std::string& last_picked) {
  const std::string_view active = ActiveCharacterSet(set);
  const std::string_view unit = UnitAt(active, DrawUnitStart(active.size(), random));
  // Mostly a unit of the length of the last one: written over it in place,
  // which costs a fraction of a general assignment.
  if (unit.size() == last_picked.size()) {
    unit.copy(last_picked.data(), unit.size());
  } else {
    last_picked.assign(unit);
  }
}

// Makes the list: for each of the names, draws its characters one by one
// into `last_picked`, appending each as it is drawn, then CR LF. Before an
// append that would take the list past a limit, generation stops and the
// name under way is taken back, so the list holds whole names only, each
// with its CR LF. The list is in `sink` (a ListSink; of a final class, its
// appends are direct calls); what it holds comes back.
template <typename Random, typename Sink>
GenerationStats GenerateNames(const NameRequest& request, Random&& random,
                              std::string& last_picked, Sink& sink,
                              ListLimits limits = ListLimits::Default()) {
  GenerationStats stats;
  ListBudget budget(limits);
  auto append = [&](std::string_view piece) {
    if (!budget.Take(piece)) return false;
    sink.Append(piece);
    return true;
  };
  auto stop = [&] {
    // The name under way is taken back: the list ends after the last whole one.
    sink.CutTo(stats.bytes);
    stats.stopped_at_limit = true;
    return stats;
  };

  const int32_t names = ParseCount(request.name_count);
  const int32_t chars = names > 0 ? ParseCount(request.chars_per_name) : 0;
  // A unit is at most 2 bytes: the list reaches at most this, and never
  // passes the byte limit.
  if (names > 0) {
    const uint64_t per_name = 2 * static_cast<uint64_t>(chars > 0 ? chars : 0) + 2;
    const uint64_t most = static_cast<uint64_t>(names) * per_name;
    sink.Reserve(static_cast<size_t>(std::min<uint64_t>(most, limits.bytes)));
  }
  // The set every draw reads: the built-in one stands for an empty box.
  const std::string_view set = ActiveCharacterSet(request.character_set);
  for (int32_t n = 0; n < names; ++n) {
    for (int32_t c = 0; c < chars; ++c) {
      PickRandomChar(set, random, last_picked);
      ++stats.draws;
      if (!append(last_picked)) return stop();
    }
    if (!append("\r\n")) return stop();
    ++stats.names;
    stats.bytes = budget.bytes();
    stats.lines = budget.lines();
  }
  return stats;
}

}  // namespace tessavoid
