#include "app/generate_list.h"

#include <cstdlib>
#include <optional>

#include "app/control_table.h"
#include "fill/timed_fill.h"
#include "namelist/limit_messages.h"
#include "namelist/list_pieces.h"
#include "namelist/name_generation.h"
#include "platform/edit_box.h"
#include "platform/fill_box.h"
#include "platform/gbk.h"
#include "platform/message_box.h"
#include "platform/scoped_win.h"
#include "platform/stopwatch.h"

namespace tessavoid {

std::string g_last_picked_char;

void ReleaseLastPickedChar() { std::string().swap(g_last_picked_char); }

namespace {

// A click that may take a fifth of a second or more shows the wait cursor
// (in the show cost model's terms, which runs above what the box takes);
// a shorter one would only make the cursor flicker.
constexpr uint64_t kWaitCursorFrom = 200'000'000;

void TellListWasCut(uint64_t names) { win::ShowUntitledMessage(ListCutMessage(names)); }

// Puts the list into the box, replacing its text, within the time that
// the click keeps (win::ReplaceInPieces); returns how many whole names
// stand in the box: a cut falls only at a name's end.
uint64_t ShowList(HWND list, const NameEndsSink& sink, const win::StopWatch& clock) {
  // The list is the drawn bytes joined, converted as one text: a unit that
  // is half a character joins the half next to it, as it does in the
  // bytes. A byte that forms no character anywhere cannot stand in a
  // Unicode box and shows as the code page's replacement character. Each
  // character converts to one unit; were it otherwise, the stops would not
  // fall where they say, and the list goes in at once.
  std::wstring wide = win::ToWide(sink.text());
  const TextPieces pieces = ListPieceStops(sink.text(), sink.name_ends());
  return pieces.stops[win::ReplaceInPieces(list, wide, pieces, clock)].count;
}

}  // namespace

void GenerateList(HWND window) {
  const win::StopWatch clock;
  // The list is built in memory and replaces the box's whole text at the
  // end, so the old list is gone also when no name follows; clearing the
  // box first as well would only cost a second rebuild of its lines.
  const HWND list = GetDlgItem(window, ids::kNameList);
  NameEndsSink sink;
  GenerationStats stats;
  uint64_t shown = 0;
  {
    // This handler does not return to the message loop until the list is
    // complete, so no box can change while it runs: each is read once.
    const std::string count = win::ReadEditText(GetDlgItem(window, ids::kCountBox));
    const std::string chars = win::ReadEditText(GetDlgItem(window, ids::kCharsBox));
    const std::string set = win::ReadEditText(GetDlgItem(window, ids::kCharacterSetBox));
    const NameRequest request{count, chars, set};
    std::optional<win::ScopedWaitCursor> wait;
    if (MostShowCost(request) >= kWaitCursorFrom) wait.emplace();
    stats = GenerateNames(request, [] { return std::rand(); }, g_last_picked_char, sink);
    shown = ShowList(list, sink, clock);
  }
  if (stats.stopped_at_limit || shown < stats.names) TellListWasCut(shown);
}

}  // namespace tessavoid
