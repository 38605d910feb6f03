// Building a list of random names: the draws and appends of the generate
// button, from the texts of the three boxes as the click read them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/gbk_lead_byte.h"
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

// Where the list goes. GenerateNames takes any class with these members,
// as a template parameter, so that its calls are direct and inlined:
//   void Reserve(size_t bytes);           once, before the first append: the
//                                         most bytes the list may reach
//   void Append(std::string_view piece);  each character, in order
//   void EndName();                       the CR LF that ends a name
//   void CutTo(size_t bytes);             when the list reaches a limit: the
//                                         name under way is taken back, the
//                                         list cut to the end of the last
//                                         whole name
// The two below are the program's.

// The list as one GBK text.
class TextSink {
 public:
  void Reserve(size_t bytes) { text_.reserve(bytes); }
  void Append(std::string_view piece) { text_.append(piece); }
  void EndName() { text_.append("\r\n"); }
  void CutTo(size_t bytes) { text_.resize(bytes); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The list as one GBK text, and where each of its names ends: the offset
// just after its CR LF. A unit drawn from a set may hold a CR LF of its
// own, so only the generation knows where its names end.
class NameEndsSink {
 public:
  void Reserve(size_t bytes) { text_.reserve(bytes); }
  void Append(std::string_view piece) { text_.append(piece); }
  void EndName() {
    text_.append("\r\n");
    ends_.push_back(static_cast<uint32_t>(text_.size()));
  }
  void CutTo(size_t bytes) { text_.resize(bytes); }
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

namespace generation {

// Draws `count` names of `chars` whole characters each from `set`, each
// appended with its CR LF, and keeps the last unit drawn in `last_picked`.
// What the names cost to show beyond lines of as many ideographs comes
// back. It takes everything as arguments: held in the generation's members,
// they would be read again from memory after each append of a byte.
template <typename Random, typename Sink>
uint64_t AppendWholeNames(uint64_t count, std::string_view set, int32_t chars, bool all_ideographs,
                          Random& random, Sink& sink, std::string& last_picked) {
  uint64_t cost = 0;
  std::string_view unit;
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t others = 0;
    for (int32_t c = 0; c < chars; ++c) {
      unit = WholeUnitAt(set, DrawUnitStart(set.size(), random));
      if (!all_ideographs && !IsGbkIdeographLead(static_cast<unsigned char>(unit[0]))) {
        cost += ShowCostModel::OtherCharShare(others++);
      }
      sink.Append(unit);
    }
    sink.EndName();
  }
  last_picked.assign(unit);
  return cost;
}

// One click's generation, in the steps that GenerateNames takes.
template <typename Random, typename Sink>
class Run {
 public:
  Run(const NameRequest& request, Random& random, std::string& last_picked, Sink& sink,
      ListLimits limits)
      : names_(ParseCount(request.name_count)),
        chars_(names_ > 0 ? ParseCount(request.chars_per_name) : 0),
        set_(ActiveCharacterSet(request.character_set)),
        random_(random),
        last_picked_(last_picked),
        sink_(sink),
        limits_(limits),
        budget_(limits) {}

  GenerationStats Names() {
    if (names_ <= 0) return stats_;
    Reserve();
    const SetOfWholeCharacters shape = chars_ > 0 ? ShapeOfSet(set_) : SetOfWholeCharacters();
    if (shape.whole && static_cast<uint64_t>(chars_) <= ListBudget::kMostLineChars) {
      WholeNamesInBatches(shape.all_ideographs);
    }
    return NamesOneByOne();
  }

 private:
  // A unit is at most 2 bytes: the list reaches at most this, and never
  // passes the byte limit.
  void Reserve() {
    const uint64_t per_name = 2 * static_cast<uint64_t>(chars_ > 0 ? chars_ : 0) + 2;
    const uint64_t most = static_cast<uint64_t>(names_) * per_name;
    sink_.Reserve(static_cast<size_t>(std::min<uint64_t>(most, limits_.bytes)));
  }

  // A set of whole two-byte characters, as the built-in one is, draws whole
  // characters only. As many names as fit even if every character were the
  // costliest are drawn with no account one piece at a time, then counted
  // together; near a limit NamesOneByOne goes on, which stops at the exact
  // piece.
  void WholeNamesInBatches(bool all_ideographs) {
    const auto per_name = static_cast<uint64_t>(chars_);
    const uint64_t of_ideographs = ListBudget::LineCost(per_name, 0);
    const uint64_t worst = all_ideographs ? of_ideographs : ListBudget::LineCost(per_name, per_name);
    for (;;) {
      const uint64_t batch = std::min<uint64_t>(static_cast<uint64_t>(names_ - n_),
                                                budget_.LinesThatFit(per_name, worst));
      if (batch == 0) break;
      const uint64_t cost = batch * of_ideographs + AppendWholeNames(batch, set_, chars_, all_ideographs,
                                                                     random_, sink_, last_picked_);
      budget_.TakeLines(batch, per_name, cost);  // within what fits: taken
      n_ += static_cast<int32_t>(batch);
      stats_.names += batch;
      stats_.draws += batch * per_name;
    }
    stats_.bytes = budget_.bytes();
    stats_.lines = budget_.lines();
  }

  // The names still to make, each piece taken into the account before it
  // is appended: the first that would pass a limit stops the generation.
  GenerationStats NamesOneByOne() {
    for (; n_ < names_; ++n_) {
      for (int32_t c = 0; c < chars_; ++c) {
        PickRandomChar(set_, random_, last_picked_);
        ++stats_.draws;
        if (!budget_.Take(last_picked_)) return Stop();
        sink_.Append(last_picked_);
      }
      if (!budget_.Take("\r\n")) return Stop();
      sink_.EndName();
      ++stats_.names;
      stats_.bytes = budget_.bytes();
      stats_.lines = budget_.lines();
    }
    return stats_;
  }

  // The name under way is taken back: the list ends after the last whole one.
  GenerationStats Stop() {
    sink_.CutTo(stats_.bytes);
    stats_.stopped_at_limit = true;
    return stats_;
  }

  const int32_t names_;
  const int32_t chars_;
  const std::string_view set_;  // the set every draw reads
  Random& random_;
  std::string& last_picked_;
  Sink& sink_;
  const ListLimits limits_;
  ListBudget budget_;
  GenerationStats stats_;
  int32_t n_ = 0;  // names made
};

}  // namespace generation

// Makes the list: for each of the names, draws its characters one by one
// into `last_picked`, appending each as it is drawn, then CR LF. Before an
// append that would take the list past a limit, generation stops and the
// name under way is taken back, so the list holds whole names only, each
// with its CR LF. The list is in `sink` (see TextSink above); what it holds
// comes back.
template <typename Random, typename Sink>
GenerationStats GenerateNames(const NameRequest& request, Random&& random,
                              std::string& last_picked, Sink& sink,
                              ListLimits limits = ListLimits::Default()) {
  return generation::Run<std::remove_reference_t<Random>, Sink>(request, random, last_picked, sink,
                                                                limits)
      .Names();
}

}  // namespace tessavoid
