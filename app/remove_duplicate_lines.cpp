#include "app/remove_duplicate_lines.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "app/control_ids.h"
#include "namelist/duplicate_removal.h"
#include "namelist/paste_budget.h"
#include "namelist/piece_plan.h"
#include "platform/char_kind.h"
#include "platform/edit_box.h"
#include "platform/edit_rows.h"
#include "platform/message_box.h"
#include "platform/stopwatch.h"

namespace tessavoid {

namespace {

void TellListWasCut(uint64_t lines) {
  char message[128];
  std::snprintf(message, sizeof message, "列表已达上限，只生成了前 %" PRIu64 " 个名字。", lines);
  win::ShowUntitledMessage(message);
}

}  // namespace

void RemoveDuplicateLines(HWND window) {
  const win::StopWatch clock;
  // The list is rebuilt from the box's own text, so that a character GBK has
  // not stays as it is. On a text GBK can hold, lines are equal as texts
  // exactly when their GBK bytes are, so the result is the same.
  const HWND list = GetDlgItem(window, ids::kNameList);
  std::wstring unique = UniqueLines(win::ReadEditWideText(list));
  // The result is never longer than what the box held, but the box may
  // have taken that in pieces, which lay out a long line for far less than
  // one replacement of it: it goes in as a list does, at once where the
  // first estimate finds it cheap, else in pieces within the click's time,
  // cut at a whole line when the time runs out.
  const std::u16string text(unique.begin(), unique.end());
  const PastePieces pieces = PastePieceStops(u"", text, u"", {true, win::FullWidthCharsPerRow(list)},
                                             &win::KindOfUnit, StopsCut::kAtLineEnds);
  const PiecePlan plan = PiecePlan::Default();
  if (GoesInAtOnce(pieces.stops, plan)) {
    win::ReplaceAndShowEnd(list, unique);
    return;
  }
  const std::vector<PieceStop>& stops = pieces.stops;
  const size_t reached = win::PutInPieces(list, unique, stops, plan, clock, true, false);
  if (reached == stops.size() - 1) return;
  const size_t whole = LastWholeStop(stops, reached);
  if (whole < reached) win::RemoveRange(list, stops[whole].at, stops[reached].at);
  TellListWasCut(stops[whole].count);
}

}  // namespace tessavoid
