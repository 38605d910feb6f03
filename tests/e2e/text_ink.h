// The ink of a text read off the screen, for the checks that a text is
// drawn whole: which pixels of a picture are ink, and whether a column of
// characters, or a text, stands whole inside the area that clips it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "wine_harness/screen.h"

namespace e2e {

// Which pixels of a picture are ink: those that stand out from their row's
// background by more than a quarter of the most that any pixel does
// (antialiased strokes are lighter than the text's colour). The background
// is the row's last pixel: every text here starts at the left or is
// centred, so the right end of a row is free of it (and the skin's faces
// are graded from top to bottom, so a row is one colour).
struct Ink {
  int width = 0, height = 0;
  std::vector<bool> mask;
  bool At(int x, int y) const { return mask[static_cast<size_t>(y) * width + x]; }
  bool RowInked(int y) const;
  std::string Shown() const;  // one line of '#' and '.' a row
};

Ink InkOf(const Picture& picture);

// The rows of ink of a picture that blank rows part, top to bottom: each
// as its first row and the row after its last.
std::vector<std::pair<int, int>> InkRuns(const Ink& ink);

// The text of several lines in `area` of the screen (a label of one
// character a line) stands whole in it: `lines` runs of ink parted by
// blank rows (the runs nearest each other joined, as a character may have
// blank rows of its own), the first below the area's top row and the last
// above its bottom row, none shorter than three quarters of the tallest (a
// character cut off by the area, or by its neighbour, is shorter than the
// others).
void CheckWholeColumn(const RECT& area, int lines, const std::string& what);

}  // namespace e2e
