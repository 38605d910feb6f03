#include "platform/fill_box.h"

#include "platform/edit_box.h"
#include "platform/gbk.h"

namespace tessavoid::win {

CharKind KindOfUnit(char16_t unit) {
  const GbkForm form = GbkFormOf(unit);
  return form.exists ? KindOfGbk(form.lead, form.trail) : CharKind::kRare;
}

size_t PutInPieces(HWND box, std::wstring& text, const TextPieces& pieces, const PiecePlan& plan,
                   const StopWatch& clock, size_t replace_from, bool undoable) {
  const std::vector<PieceStop>& stops = pieces.stops;
  bool first = true;
  auto put = [&](size_t from, size_t to) {
    if (first && replace_from != kReplaceSelection) {
      SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(replace_from), -1);
    }
    first = false;
    // The piece ends where its text is ended for the message, and the unit
    // there is put back after it.
    const size_t end = stops[to].at;
    const wchar_t kept = text[end];
    text[end] = L'\0';
    SendMessageW(box, EM_REPLACESEL, undoable ? TRUE : FALSE,
                 reinterpret_cast<LPARAM>(text.c_str() + stops[from].at));
    text[end] = kept;
  };
  LongWork work(GetAncestor(box, GA_ROOT));
  return tessavoid::PutInPieces(pieces, plan, [&] { return clock.ElapsedNs(); }, put,
                                [&] { work.LookAtQueue(); });
}

size_t ReplaceInPieces(HWND box, std::wstring& text, const TextPieces& pieces,
                       const StopWatch& clock) {
  const std::vector<PieceStop>& stops = pieces.stops;
  const PiecePlan plan = PiecePlan::Default();
  if (GoesInAtOnce(pieces, plan) || stops.back().at != text.size()) {
    ReplaceAndShowEnd(box, text);
    return stops.size() - 1;
  }
  const size_t reached = PutInPieces(box, text, pieces, plan, clock, 0, false);
  const size_t whole = LastWholeStop(stops, reached);
  if (whole < reached) RemoveRange(box, stops[whole].at, stops[reached].at);
  return whole;
}

}  // namespace tessavoid::win
