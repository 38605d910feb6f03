#include "namelist/name_generation.h"

#include "namelist/char_draw.h"
#include "namelist/count_conversion.h"

namespace tessavoid {

namespace {

// A count box's text and what it counts. The source is asked for the text
// as often as the algorithm reads the box; an unchanged text is not parsed
// again.
class CountReading {
 public:
  int32_t Of(std::string_view text) {
    if (!valid_ || text != text_) {
      text_.assign(text);
      count_ = ParseCount(text_);
      valid_ = true;
    }
    return count_;
  }

 private:
  std::string text_;
  int32_t count_ = 0;
  bool valid_ = false;
};

}  // namespace

void PickRandomChar(NameSource& source, std::string& last_picked) {
  const std::string_view set = ActiveCharacterSet(source.CharacterSet());
  const size_t p = DrawUnitStart(set.size(), [&] { return source.NextRandom(); });
  const std::string_view unit = UnitAt(set, p);
  // Mostly a unit of the length of the last one: written over it in place,
  // which costs a fraction of a general assignment.
  if (unit.size() == last_picked.size()) {
    unit.copy(last_picked.data(), unit.size());
  } else {
    last_picked.assign(unit);
  }
}

GenerationStats GenerateNames(NameSource& source, std::string& last_picked, ListSink& sink,
                              ListLimits limits) {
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

  CountReading chars_per_name;
  const int32_t names = ParseCount(source.NameCount());
  for (int32_t n = 0; n < names; ++n) {
    const int32_t chars = chars_per_name.Of(source.CharsPerName());
    for (int32_t c = 0; c < chars; ++c) {
      PickRandomChar(source, last_picked);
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
