// Building a list of random names: the draws and appends of the generate
// button, from the texts of the three boxes as the click read them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  // The CR LF that ends a name.
  virtual void EndName() { Append("\r\n"); }
  virtual void CutTo(size_t bytes) = 0;
};

// The list as one GBK text.
class TextSink final : public ListSink {
 public:
  void Reserve(size_t bytes) override { text_.reserve(bytes); }
  void Append(std::string_view piece) override { text_.append(piece); }
  void EndName() override { text_.append("\r\n"); }
  void CutTo(size_t bytes) override { text_.resize(bytes); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The list as one GBK text, and where each of its names ends: the offset
// just after its CR LF. A unit drawn from a set may hold a CR LF of its
// own, so only the generation knows where its names end.
class NameEndsSink final : public ListSink {
 public:
  void Reserve(size_t bytes) override { text_.reserve(bytes); }
  void Append(std::string_view piece) override { text_.append(piece); }
  void EndName() override {
    text_.append("\r\n");
    ends_.push_back(static_cast<uint32_t>(text_.size()));
  }
  void CutTo(size_t bytes) override { text_.resize(bytes); }
  const std::string& text() const { return text_; }
  const std::vector<uint32_t>& name_ends() const { return ends_; }

 private:
  std::string text_;
  std::vector<uint32_t> ends_;
};

struct GenerationStats {
  uint64_t names = 0;  // whole names in the list
  uint64_t draws = 0;  // draws made, those of a name taken back included
  uint64_t bytes = 0;  // of the list
  uint64_t lines = 0;  // of the list, ended by CR LF
  bool stopped_at_limit = false;
};

// The most that showing the list asked for may cost in the model's terms,
// every character taken as the costliest kind, and at most what the
// limits let the list reach: what a click can tell before it draws.
inline uint64_t MostShowCost(const NameRequest& request,
                             ListLimits limits = ListLimits::Default()) {
  const int32_t names = ParseCount(request.name_count);
  if (names <= 0) return 0;
  const int32_t chars = ParseCount(request.chars_per_name);
  if (static_cast<int64_t>(chars) > static_cast<int64_t>(ListBudget::kMostLineChars)) {
    return limits.show_cost;
  }
  const uint64_t per_name = chars > 0 ? static_cast<uint64_t>(chars) : 0;
  const uint64_t line = ListBudget::LineCost(per_name, per_name);
  const auto count = static_cast<uint64_t>(names);
  return line > limits.show_cost / count ? limits.show_cost : line * count;
}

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
  int32_t n = 0;
  // A set of whole two-byte characters, as the built-in one is, draws
  // whole characters only. As many names as fit even if every character
  // were the costliest are drawn with no account one piece at a time, then
  // counted together; near a limit the names go on one piece at a time
  // below, which stops at the exact piece.
  const SetOfWholeCharacters shape = chars > 0 ? ShapeOfSet(set) : SetOfWholeCharacters();
  if (shape.whole && static_cast<uint64_t>(chars) <= ListBudget::kMostLineChars) {
    const auto per_name = static_cast<uint64_t>(chars);
    const uint64_t of_ideographs = ListBudget::LineCost(per_name, 0);
    const uint64_t worst =
        shape.all_ideographs ? of_ideographs : ListBudget::LineCost(per_name, per_name);
    for (;;) {
      const uint64_t batch = std::min<uint64_t>(static_cast<uint64_t>(names - n),
                                                budget.LinesThatFit(per_name, worst));
      if (batch == 0) break;
      if (last_picked.size() != 2) last_picked.resize(2);
      uint64_t cost = batch * of_ideographs;
      for (uint64_t i = 0; i < batch; ++i) {
        uint64_t others = 0;
        for (int32_t c = 0; c < chars; ++c) {
          // PickRandomChar's draw, for units that are always two bytes:
          // through it the core ran at about 0.8 of its floor, here at 0.95.
          const char* unit = set.data() + (DrawUnitStart(set.size(), random) - 1);
          last_picked[0] = unit[0];
          last_picked[1] = unit[1];
          if (!shape.all_ideographs &&
              !ShowCostModel::IsIdeographLead(static_cast<unsigned char>(unit[0]))) {
            cost += ShowCostModel::OtherCharShare(others++);
          }
          sink.Append(std::string_view(unit, 2));
        }
        sink.EndName();
      }
      budget.TakeLines(batch, per_name, cost);  // within what fits: taken
      n += static_cast<int32_t>(batch);
      stats.names += batch;
      stats.draws += batch * per_name;
    }
    stats.bytes = budget.bytes();
    stats.lines = budget.lines();
  }
  for (; n < names; ++n) {
    for (int32_t c = 0; c < chars; ++c) {
      PickRandomChar(set, random, last_picked);
      ++stats.draws;
      if (!append(last_picked)) return stop();
    }
    if (!budget.Take("\r\n")) return stop();
    sink.EndName();
    ++stats.names;
    stats.bytes = budget.bytes();
    stats.lines = budget.lines();
  }
  return stats;
}

}  // namespace tessavoid
