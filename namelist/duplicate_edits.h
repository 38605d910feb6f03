// Removing duplicate lines from the text a box holds, as edits of that
// text in place: a line that goes is taken out whole, and a line that stays
// stays where it is. The edits run from the top down, so wherever they
// stop, the text is the lines done so far without their duplicates,
// followed by the rest as it was: every distinct line is still there, in
// the order of its first appearance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fill/paste_model.h"
#include "fill/timed_fill.h"
#include "namelist/paste_budget.h"

namespace tessavoid {

// A line of the text, split at CR LF unit by unit (no surrogate is a CR or
// an LF), with its line end.
struct ListLine {
  uint32_t from = 0;   // its first unit
  uint32_t to = 0;     // the unit after its CR LF, or the text's end
  bool kept = false;   // the first appearance of a non-empty line
  bool ended = false;  // a CR LF ends it (all but maybe the last line)

  // Whether the line changes: it goes, or it stays and gets the line end it
  // lacks (the last line only).
  bool changes() const { return !kept || !ended; }
};

// The lines of `text` and which of them stay. A text that ends with CR LF
// has no empty last line.
std::vector<ListLine> ListLines(std::u16string_view text);

// What laying out each line alone in `box` costs by the first estimate,
// in ns (fill/timed_fill.h).
std::vector<uint64_t> LineLayoutCosts(std::u16string_view text, const std::vector<ListLine>& lines,
                                      const BoxShape& box, KindTest kind_of);

// One replacement in the text: the lines from `first` to before `end`,
// units `from` to `to` of the text as it was, give way to the kept ones
// among them, each with its line end. It starts at the first of them that
// changes; a last line that only lacks its line end is an edit of no units
// that adds it.
struct LineEdit {
  uint32_t first = 0, end = 0;
  uint32_t from = 0, to = 0;
};

// How edits of the text are grouped and what they are estimated to cost:
// a run of kept lines between two lines that go is laid out again (put in
// with them, in one replacement) when it costs at most `relaid_most`,
// else left where it is (two replacements); each replacement costs
// `per_edit` besides the lines it puts in.
struct EditCosts {
  uint64_t relaid_most = 0;
  uint64_t per_edit = 0;
};

// The edits that take the duplicates out of lines `first` to before `end`.
std::vector<LineEdit> LineEdits(const std::vector<ListLine>& lines,
                                const std::vector<uint64_t>& layout, const EditCosts& costs,
                                size_t first, size_t end);

// The text an edit puts in: its kept lines, each with a line end.
std::u16string EditText(std::u16string_view text, const std::vector<ListLine>& lines,
                        const LineEdit& edit);

// Where the removal may stop between pieces: before the first line that
// changes (`first_line`), then after every line from there on. Stop k
// stands before line first_line + k; its cost is the estimate of the edits
// up to it, its `at` the line's first unit in the text as it was, and its
// count the lines kept before it, which are the lines at the top of the
// box that are done. No stops when no line changes. Each piece is charged
// only its own edits.
struct RemovalStops {
  size_t first_line = 0;
  TextPieces pieces;
};
RemovalStops DuplicateRemovalStops(const std::vector<ListLine>& lines,
                                   const std::vector<uint64_t>& layout, const EditCosts& costs);

// Carries out the edits piece by piece on a box whose text was `text`:
// `replace(from, to, units)` replaces the units from `from` to `to` of
// the box's text as it is now. Apply(i, j) does stops i to j of `stops`,
// in order, each piece after the one before.
template <typename Replace>
class DuplicateRemoval {
 public:
  DuplicateRemoval(std::u16string_view text, const std::vector<ListLine>& lines,
                   const std::vector<uint64_t>& layout, const EditCosts& costs,
                   const RemovalStops& stops, Replace replace)
      : text_(text), lines_(lines), layout_(layout), costs_(costs), stops_(stops),
        replace_(replace) {}

  void Apply(size_t i, size_t j) {
    const size_t first = stops_.first_line + i, end = stops_.first_line + j;
    for (const LineEdit& edit : LineEdits(lines_, layout_, costs_, first, end)) {
      const std::u16string units = EditText(text_, lines_, edit);
      replace_(edit.from - removed_, edit.to - removed_, units);
      removed_ += static_cast<int64_t>(edit.to - edit.from) - static_cast<int64_t>(units.size());
    }
  }

 private:
  std::u16string_view text_;
  const std::vector<ListLine>& lines_;
  const std::vector<uint64_t>& layout_;
  EditCosts costs_;
  const RemovalStops& stops_;
  Replace replace_;
  int64_t removed_ = 0;  // units the box's text has lost so far
};

}  // namespace tessavoid
