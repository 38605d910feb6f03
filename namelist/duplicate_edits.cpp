/*
 * Marks the first appearance of each non-empty line, prices the lines, groups the changing ones
 * into replacements and sets the stops between which these can be carried out. The line table from
 * ListLines drives the later steps: `layout` holds one cost per line under the same index, and the
 * offsets in an edit refer to the text before any edit.
 */
#include "namelist/duplicate_edits.h"

#include <unordered_set>

namespace tessavoid {

namespace {

uint64_t Add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

}  // namespace

std::vector<ListLine> ListLines(std::u16string_view text) {
  std::vector<ListLine> lines;
  // The keys are views into `text`, so no line is copied for the lookup.
  std::unordered_set<std::u16string_view> seen;
  size_t start = 0;
  auto add = [&](size_t content_end, size_t to, bool ended) {
    const std::u16string_view content = text.substr(start, content_end - start);
    // An empty line never reaches the set, so each one is marked to go, even the first.
    const bool kept = !content.empty() && seen.insert(content).second;
    lines.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(to), kept, ended});
    start = to;
  };
  // Adding to i rather than subtracting from size() keeps an empty text from wrapping around.
  for (size_t i = 0; i + 1 < text.size();) {
    if (text[i] == u'\r' && text[i + 1] == u'\n') {
      add(i, i + 2, true);
      i += 2;
    } else {
      ++i;
    }
  }
  if (start < text.size()) add(text.size(), text.size(), false);
  return lines;
}

std::vector<uint64_t> LineLayoutCosts(std::u16string_view text, const std::vector<ListLine>& lines,
                                      const BoxShape& box, KindTest kind_of) {
  std::vector<uint64_t> costs;
  costs.reserve(lines.size());
  for (const ListLine& line : lines) {
    const TextPieces alone =
        PastePieceStops(u"", text.substr(line.from, line.to - line.from), u"", box, kind_of);
    costs.push_back(alone.stops.empty() ? 0 : alone.stops.back().cost);
  }
  return costs;
}

std::vector<LineEdit> LineEdits(const std::vector<ListLine>& lines,
                                const std::vector<uint64_t>& layout, const EditCosts& costs,
                                size_t first, size_t end) {
  std::vector<LineEdit> edits;
  bool open = false;  // the last edit may take in the lines after it
  uint64_t between = 0;
  for (size_t i = first; i < end && i < lines.size(); ++i) {
    const ListLine& line = lines[i];
    if (!line.changes()) {
      between = Add(between, layout[i]);
      // With lines A, A, B, A and B costing 5, a `relaid_most` of 5 gives one edit that puts B in
      // again, while 4 gives two edits around it.
      if (between > costs.relaid_most) open = false;
      continue;
    }
    const auto at = static_cast<uint32_t>(i);
    if (open) {
      edits.back().end = at + 1;
      edits.back().to = line.to;
    } else {
      // A last line that stays gets its line end after it, without being
      // put in again.
      edits.push_back({at, at + 1, line.kept ? line.to : line.from, line.to});
      open = true;
    }
    between = 0;
  }
  return edits;
}

std::u16string EditText(std::u16string_view text, const std::vector<ListLine>& lines,
                        const LineEdit& edit) {
  std::u16string units;
  for (size_t i = edit.first; i < edit.end; ++i) {
    const ListLine& line = lines[i];
    if (!line.kept) continue;
    // When a last line that stays opens the edit, edit.from is that line's end, so no units are
    // copied and only the line end is added.
    const uint32_t from = line.from > edit.from ? line.from : edit.from;
    units.append(text.substr(from, line.to - from));
    if (!line.ended) units.append(u"\r\n");
  }
  return units;
}

RemovalStops DuplicateRemovalStops(const std::vector<ListLine>& lines,
                                   const std::vector<uint64_t>& layout, const EditCosts& costs) {
  RemovalStops out;
  size_t first = 0, kept_before = 0;
  while (first < lines.size() && !lines[first].changes()) ++first, ++kept_before;
  if (first == lines.size()) return out;
  const std::vector<LineEdit> edits = LineEdits(lines, layout, costs, first, lines.size());
  // Line `first` changes, so there is at least one edit; lines after the last edit stay as they
  // are and get no stop.
  const size_t end = edits.back().end;
  // What each line costs as the edits over all of them go: the lines that
  // an edit puts in again, and each edit at its first line.
  std::vector<uint64_t> work(end - first, 0);
  for (const LineEdit& edit : edits) {
    work[edit.first - first] = Add(work[edit.first - first], costs.per_edit);
    for (size_t i = edit.first; i < edit.end; ++i) {
      // A last line that stays and opens its edit begins before edit.from, so it is charged no
      // layout, only `per_edit`.
      if (lines[i].kept && lines[i].from >= edit.from) {
        work[i - first] = Add(work[i - first], layout[i]);
      }
    }
  }
  out.first_line = first;
  out.pieces.stops.reserve(end - first + 1);
  uint64_t cost = 0;
  auto count = static_cast<uint32_t>(kept_before);
  out.pieces.stops.push_back({0, lines[first].from, count, true});
  for (size_t i = first; i < end; ++i) {
    cost = Add(cost, work[i - first]);
    if (lines[i].kept) ++count;
    out.pieces.stops.push_back({cost, lines[i].to, count, true});
  }
  return out;
}

}  // namespace tessavoid
