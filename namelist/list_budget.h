// How large a generated list may grow: a bound on its bytes, and a bound on
// what it costs to show it in the list box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/gbk_lead_byte.h"

namespace tessavoid {

// Showing a list means one replacement of the list box's whole text, and
// the box lays out every line of it. The model charges a line of n
// characters
//
//     kEmptyLine                                  for an empty line, else
//     kLine + kPerChar * n + kPerCharSquared * n^2 + kPerOtherCharCubed * k^3
//
// where k counts the line's characters that are no Chinese ideograph. The
// square comes from wrapping: a long line breaks into n / kRowChars rows,
// and each row is found by measuring what is left of the line. A row may
// break after any ideograph, but the box wraps a run of digits or of
// symbols such as U+2030 as one word, and its cost grows faster, about with
// the cube; the model charges that to every character that is no
// ideograph. The constants below are those terms in nanoseconds (the
// cube's in picoseconds), fitted above what the list box takes for lines
// of the built-in set, of the ideographic space U+3000 and of U+2030, the
// widest glyph of its font, under both Wines in C.UTF-8 and zh_CN.UTF-8
// (bench_listbox.exe model; docs/large-lists.md).
// Characters and lines are counted as the box shows them (ListBudget,
// below); whether a character is an ideograph is told from its first byte
// (IsGbkIdeographLead: 81-A0 and B0-F7 with a second byte), so a character
// of any other first byte counts as not one.
struct ShowCostModel {
  static constexpr uint64_t kEmptyLine = 250;
  static constexpr uint64_t kLine = 15'000;
  static constexpr uint64_t kPerChar = 17'000;
  static constexpr uint64_t kPerCharSquared = 30;
  static constexpr uint64_t kPerOtherCharCubedPicos = 100;

  // The list box's rows hold this many full-width characters by the
  // measure of BoxShape's `row_chars` (fill/paste_model.h) in the locale
  // the model was fitted in; what counts is the ratio of one box to the
  // other. Wrapping a line measures what is left of the line once per row,
  // so a box of other rows wraps a line into more or fewer of them, and the
  // wrap terms (the square and the cube) go with the list box's rows over
  // the box's own.
  static constexpr uint32_t kRowChars = 7;

  // What the n+1-th character of a line adds to the cost of showing it: the
  // line's own cost with its first character, and the character's share of
  // the line's square.
  static constexpr uint64_t CharShare(uint64_t n, uint32_t row_chars = kRowChars) {
    return (n == 0 ? kLine : 0) + kPerChar +
           kPerCharSquared * (2 * n + 1) * kRowChars / (row_chars == 0 ? 1 : row_chars);
  }
  // What a character that is no ideograph adds on top, with k such
  // characters before it in the line: its share of the line's cube, rounded
  // up to nanoseconds.
  static constexpr uint64_t OtherCharShare(uint64_t k, uint32_t row_chars = kRowChars) {
    const uint64_t row = row_chars == 0 ? 1 : row_chars;
    return (kPerOtherCharCubedPicos * (3 * k * k + 3 * k + 1) * kRowChars + 1000 * row - 1) /
           (1000 * row);
  }
  // The cost of one more character on a line of n characters, k of them no
  // ideograph. A line's cost is the sum over its characters, so it depends
  // on how many of each kind it holds, not on their order.
  static constexpr uint64_t CharCost(uint64_t n, uint64_t k, bool ideograph,
                                     uint32_t row_chars = kRowChars) {
    return CharShare(n, row_chars) + (ideograph ? 0 : OtherCharShare(k, row_chars));
  }
};

// The list's limits. The cost limit, 8 s in the model's terms, keeps the
// whole click (drawing, converting, setting, scrolling) within the time a
// click keeps also in the slowest locale (docs/large-lists.md tells what
// it lets in); only empty lines reach the byte limit first. The byte limit
// bounds memory whatever the lines are like.
struct ListLimits {
  size_t bytes;
  uint64_t show_cost;  // nanoseconds in the model above

  static constexpr ListLimits Default() { return {size_t{1} << 20, 8'000'000'000}; }
  // No limit at all, for measuring generation on its own.
  static constexpr ListLimits None() { return {SIZE_MAX, UINT64_MAX}; }
};

// What the budget sees in a set's units (the two bytes at each odd
// position): whether each is one whole two-byte character, and whether all
// of them are ideographs. A list drawn from such a set is whole characters
// and line ends only, and can be counted a line at a time.
struct SetOfWholeCharacters {
  bool whole = false;
  bool all_ideographs = false;
};
SetOfWholeCharacters ShapeOfSet(std::string_view set);

// Keeps account of a list text as it grows: its bytes, its lines and the
// cost of showing it, counted as the box shows the text once converted. A
// CR LF ends a line, also when its two bytes come in separate pieces, and
// whatever byte stands before it. A lead byte takes the byte after it into
// its character when that can be a second byte; otherwise it is a character
// of its own, as is every byte that is no lead byte.
class ListBudget {
 public:
  explicit ListBudget(ListLimits limits) : limits_(limits) {}

  // Takes `piece` into the account and true, or leaves the account as it
  // was and false when the text with the piece would pass a limit.
  bool Take(std::string_view piece) {
    // The pieces of a generated list take a short way: a two-byte character
    // or a CR LF that comes at a character start with no CR before it.
    if (piece.size() == 2 && !after_cr_ && !after_lead_) {
      const auto lead = static_cast<unsigned char>(piece[0]);
      if (IsGbkLeadByte(lead) && CanBeGbkTrailByte(static_cast<unsigned char>(piece[1]))) {
        return TakeCharacter(IsGbkIdeographLead(lead));
      }
      if (piece[0] == '\r' && piece[1] == '\n') return TakeLineEnd();
    }
    return TakeBytes(piece);
  }

  // Whole lines at once: each of `chars` two-byte characters, then CR LF,
  // counted as their pieces would be one by one, from a line start; lines
  // of at most kMostLineChars characters are counted so.
  static constexpr uint64_t kMostLineChars = uint64_t{1} << 20;
  // What such a line costs to show when `others` of its characters are no
  // ideograph (others at most chars): the sum of CharCost over it.
  static uint64_t LineCost(uint64_t chars, uint64_t others);
  // How many such lines, each costing at most `line_cost`, stay within the
  // limits; 0 when the account is not at a line start.
  uint64_t LinesThatFit(uint64_t chars, uint64_t line_cost) const;
  // Takes `count` such lines that cost `cost` in all, or leaves the account
  // as it was and false when they would pass a limit.
  bool TakeLines(uint64_t count, uint64_t chars, uint64_t cost);

  size_t bytes() const { return bytes_; }
  uint64_t show_cost() const { return cost_; }
  uint64_t lines() const { return lines_; }  // lines ended by CR LF

 private:
  // Whether `bytes` more and a cost of `cost` in all stay within the limits.
  bool Fits(size_t bytes, uint64_t cost) const {
    return bytes <= limits_.bytes - bytes_ && cost <= limits_.show_cost && cost >= cost_;
  }
  bool TakeCharacter(bool ideograph) {
    const uint64_t cost = cost_ + ShowCostModel::CharCost(line_chars_, line_others_, ideograph);
    if (!Fits(2, cost)) return false;
    bytes_ += 2;
    cost_ = cost;
    ++line_chars_;
    if (!ideograph) ++line_others_;
    return true;
  }
  bool TakeLineEnd() {
    const uint64_t cost = cost_ + (line_chars_ == 0 ? ShowCostModel::kEmptyLine : 0);
    if (!Fits(2, cost)) return false;
    bytes_ += 2;
    cost_ = cost;
    ++lines_;
    line_chars_ = 0;
    line_others_ = 0;
    return true;
  }
  // Any piece, byte by byte.
  bool TakeBytes(std::string_view piece);

  bool AtLineStart() const { return line_chars_ == 0 && !after_cr_ && !after_lead_; }

  ListLimits limits_;
  size_t bytes_ = 0;
  uint64_t cost_ = 0;
  uint64_t lines_ = 0;
  uint64_t line_chars_ = 0;   // characters of the open line
  uint64_t line_others_ = 0;  // of them, those that are no ideograph
  bool after_cr_ = false;    // the last byte taken was a CR at a character start
  bool after_lead_ = false;  // the last byte taken was a lead byte at a character start
  bool lead_is_ideograph_ = false;  // that lead byte, with a second byte, begins an ideograph
};

}  // namespace tessavoid
