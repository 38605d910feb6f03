#include "app/remove_duplicate_lines.h"

#include <string>

#include "app/control_table.h"
#include "namelist/duplicate_edits.h"
#include "namelist/limit_messages.h"
#include "platform/edit_box.h"
#include "platform/edit_rows.h"
#include "platform/fill_box.h"
#include "platform/message_box.h"
#include "platform/stopwatch.h"

namespace tessavoid {

namespace {

// A replacement inside a long text costs the box some ms of its own, more
// after a long wrapped line, which is also what the lines between two
// duplicates cost the box to lay out again, up to many times their first
// estimate's share. So the lines kept between two duplicates are put in
// again with them, in one replacement, when their first estimate is at
// most 100 ms (three lines of 150 digits, a hundred of 40 ideographs); a
// longer run, such as one long line of digits, stays where it is. At
// worst that lays out again what a rebuilt list would. A replacement is
// charged 10 ms, fitted above what one took in the list box under both
// Wines (docs/large-lists.md), so that at most 200 of them go in without
// the clock read between them.
constexpr EditCosts kEditCosts{100'000'000, 10'000'000};

void TellNotAllRemoved(uint64_t lines) { win::ShowUntitledMessage(DuplicatesLeftMessage(lines)); }

}  // namespace

void RemoveDuplicateLines(HWND window) {
  const win::StopWatch clock;
  // The lines are compared as the box holds them, so that a character GBK
  // has not stays as it is; on a text GBK can hold, lines are equal as
  // texts exactly when their GBK bytes are.
  const HWND list = GetDlgItem(window, ids::kNameList);
  const std::wstring wide = win::ReadEditWideText(list);
  const std::u16string held(wide.begin(), wide.end());
  // The box's text only loses whole lines (and gains the last line's line
  // end), from the top down, in pieces by the clock: the lines that stay,
  // but for short runs between two that go, stay as the box laid them
  // out. Where the time runs out the rest stays as it was, and the user is
  // told.
  const std::vector<ListLine> lines = ListLines(held);
  const std::vector<uint64_t> layout =
      LineLayoutCosts(held, lines, win::ShapeOfBox(list), &win::KindOfUnit);
  const RemovalStops stops = DuplicateRemovalStops(lines, layout, kEditCosts);
  DuplicateRemoval removal(held, lines, layout, kEditCosts, stops,
                           [list](size_t from, size_t to, const std::u16string& units) {
                             win::ReplaceRange(list, from, to,
                                               std::wstring(units.begin(), units.end()));
                           });
  const size_t reached = win::EditInPieces(list, stops.pieces, clock,
                                           [&](size_t i, size_t j) { removal.Apply(i, j); });
  win::ShowEndWithoutUndo(list);
  const std::vector<PieceStop>& done = stops.pieces.stops;
  if (reached + 1 < done.size()) TellNotAllRemoved(done[reached].count);
}

}  // namespace tessavoid
