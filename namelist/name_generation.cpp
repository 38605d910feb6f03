#include "namelist/name_generation.h"

#include "namelist/char_draw.h"
#include "namelist/count_conversion.h"

namespace tessavoid {

namespace {

// Reused between draws so that reading a box does not allocate each time.
struct Scratch {
  std::string text;
};

void PickInto(NameSource& source, Scratch& scratch, std::string& last_picked) {
  source.ReadCharacterSet(scratch.text);
  const std::string_view set = ActiveCharacterSet(scratch.text);
  const size_t p = DrawUnitStart(set.size(), [&] { return source.NextRandom(); });
  last_picked.assign(UnitAt(set, p));
}

}  // namespace

void PickRandomChar(NameSource& source, std::string& last_picked) {
  Scratch scratch;
  PickInto(source, scratch, last_picked);
}

GenerationStats GenerateNames(NameSource& source, std::string& last_picked,
                              ListSink& sink, size_t byte_limit) {
  GenerationStats stats;
  Scratch scratch;
  auto append = [&](std::string_view piece) {
    if (piece.size() > byte_limit - stats.bytes) {
      stats.stopped_at_limit = true;
      return false;
    }
    sink.Append(piece);
    stats.bytes += piece.size();
    return true;
  };

  source.ReadNameCount(scratch.text);
  const int32_t names = ParseCount(scratch.text);
  for (int32_t n = 0; n < names; ++n) {
    source.ReadCharsPerName(scratch.text);
    const int32_t chars = ParseCount(scratch.text);
    for (int32_t c = 0; c < chars; ++c) {
      PickInto(source, scratch, last_picked);
      ++stats.draws;
      if (!append(last_picked)) return stats;
    }
    if (!append("\r\n")) return stats;
  }
  return stats;
}

}  // namespace tessavoid
