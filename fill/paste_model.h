// What the guard on a box's pastes (platform/paste_guard.h) and the list's
// model of pastes (namelist/paste_budget.h) share: the box a text goes
// into, and what of a paste is kept. The stops of a paste put in pieces
// are TextPieces (timed_fill.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessavoid {

// The box a text goes into, as far as laying it out goes.
struct BoxShape {
  // A multi-line box wraps a long line into rows, each of which holds
  // `row_chars` full-width characters, its formatting width over the width
  // of a full-width character in its font, rounded down. A single-line box
  // shows its text on one line that scrolls sideways, and has no rows: its
  // cost does not use `row_chars`.
  bool wraps = true;
  uint32_t row_chars = 0;
};

// What of a paste goes in.
struct PasteKept {
  size_t units = 0;          // UTF-16 units from the start of the paste
  uint64_t chars = 0;        // the characters those units are
  uint64_t total_chars = 0;  // the characters of the whole paste
  bool whole() const { return chars == total_chars; }
};

}  // namespace tessavoid
