#include "app/remove_duplicate_lines.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "app/control_table.h"
#include "namelist/duplicate_removal.h"
#include "namelist/paste_budget.h"
#include "common/piece_plan.h"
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

bool LineEndBefore(const std::wstring& text, size_t at) {
  return at >= 2 && text[at - 2] == L'\r' && text[at - 1] == L'\n';
}

// Where `rebuilt` first differs from `held`, backed off to the start of
// its line: what stands before it is the same lines in the box already.
// When all of `held` starts `rebuilt`, the rest is only appended.
size_t SameLinesBefore(const std::wstring& held, const std::wstring& rebuilt) {
  size_t same = 0;
  const size_t most = held.size() < rebuilt.size() ? held.size() : rebuilt.size();
  while (same < most && held[same] == rebuilt[same]) ++same;
  if (same == held.size()) return same;
  while (same > 0 && !LineEndBefore(rebuilt, same)) --same;
  return same;
}

}  // namespace

void RemoveDuplicateLines(HWND window) {
  const win::StopWatch clock;
  // The list is rebuilt from the box's own text, so that a character GBK has
  // not stays as it is. On a text GBK can hold, lines are equal as texts
  // exactly when their GBK bytes are, so the result is the same.
  const HWND list = GetDlgItem(window, ids::kNameList);
  const std::wstring held = win::ReadEditWideText(list);
  const std::wstring unique = UniqueLines(held);
  // The lines before the first that changes stay as the box laid them out;
  // only the rest is replaced. The box may have taken a long line in pieces
  // for far less than one replacement of it costs, so the rest goes in as a
  // list does: at once where the first estimate finds it cheap, else in
  // pieces within the click's time, cut at a whole line when the time runs
  // out, and told.
  const size_t same = SameLinesBefore(held, unique);
  std::wstring rest = unique.substr(same);
  const std::u16string text(rest.begin(), rest.end());
  const PastePieces pieces = PastePieceStops(u"", text, u"", {true, win::FullWidthCharsPerRow(list)},
                                             &win::KindOfUnit, StopsCut::kAtLineEnds);
  const PiecePlan plan = PiecePlan::Default();
  if (GoesInAtOnce(pieces.stops, plan)) {
    win::ReplaceEndAndShowEnd(list, same, rest);
    return;
  }
  const std::vector<PieceStop>& stops = pieces.stops;
  const size_t reached = win::PutInPieces(list, rest, stops, plan, clock, same, false);
  if (reached == stops.size() - 1) return;
  const size_t whole = LastWholeStop(stops, reached);
  if (whole < reached) win::RemoveRange(list, same + stops[whole].at, same + stops[reached].at);
  size_t lines_before = 0;
  for (size_t at = 2; at <= same; ++at) lines_before += LineEndBefore(unique, at) ? 1 : 0;
  TellListWasCut(lines_before + stops[whole].count);
}

}  // namespace tessavoid
