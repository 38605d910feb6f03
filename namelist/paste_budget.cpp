#include "namelist/paste_budget.h"

#include <algorithm>

namespace tessavoid {

namespace {

uint64_t Add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }
uint64_t Mul(uint64_t a, uint64_t b) { return a != 0 && b > UINT64_MAX / a ? UINT64_MAX : a * b; }

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// ShowLineCost for one box.
class LineCost {
 public:
  explicit LineCost(const PasteBox& box) : box_(box) {}
  uint64_t operator()(uint64_t n, bool ended) const { return ShowLineCost(box_, n, ended); }
  bool wraps() const { return box_.wraps; }

 private:
  PasteBox box_;
};

// Keeps account of a text unit by unit: the cost of its lines ended so far,
// the characters of the line still open, its GBK bytes at most, and its
// characters. A CR counts as a character until an LF after it makes the
// two one line end.
class Meter {
 public:
  explicit Meter(const LineCost& cost) : cost_(cost) {}

  // Whether a cut may fall before `u`: not inside a surrogate pair, and not
  // between CR and LF.
  bool CanCutBefore(char16_t u) const {
    return !(after_cr_ && u == u'\n') && !(after_high_ && IsLowSurrogate(u));
  }

  void Take(char16_t u) {
    bytes_ += u < 0x80 ? 1 : 2;
    if (after_high_ && IsLowSurrogate(u)) {  // the second half of the character
      after_high_ = false;
      return;
    }
    after_high_ = IsHighSurrogate(u);
    if (after_cr_ && u == u'\n') {
      after_cr_ = false;
      if (cost_.wraps()) {
        closed_ = Add(closed_, cost_(open_ - 1, true));
        open_ = 0;
      } else {
        ++open_;  // one line shows both as they are
      }
      return;
    }
    after_cr_ = u == u'\r';
    ++open_;
    ++chars_;
  }

  void Take(std::u16string_view text) {
    for (const char16_t u : text) Take(u);
  }

  // The cost of the text with `chars` more characters on its open line,
  // that line ended or not.
  uint64_t CostWith(uint64_t chars, bool ended) const {
    return Add(closed_, cost_(Add(open_, chars), ended));
  }

  uint64_t bytes() const { return bytes_; }
  uint64_t chars() const { return chars_; }
  uint64_t open_chars() const { return open_; }

 private:
  const LineCost& cost_;
  uint64_t closed_ = 0;
  uint64_t open_ = 0;
  uint64_t bytes_ = 0;
  uint64_t chars_ = 0;
  bool after_cr_ = false;
  bool after_high_ = false;
};

// The text after the selection: its first line joins the open line of what
// comes before it; the lines after that cost what they cost on their own.
struct Tail {
  uint64_t first_line_chars = 0;
  bool ended = false;  // a line end follows the first line
  uint64_t rest_cost = 0;
  uint64_t bytes = 0;
};

Tail TailOf(std::u16string_view after, const LineCost& cost) {
  Tail tail;
  const size_t end = cost.wraps() ? after.find(u"\r\n") : std::u16string_view::npos;
  Meter first(cost);
  first.Take(after.substr(0, end));
  tail.first_line_chars = first.open_chars();
  tail.bytes = first.bytes();
  if (end != std::u16string_view::npos) {
    Meter rest(cost);
    rest.Take(after.substr(end + 2));
    tail.ended = true;
    tail.rest_cost = rest.CostWith(0, false);
    tail.bytes += 2 + rest.bytes();
  }
  return tail;
}

}  // namespace

uint64_t ShowLineCost(const PasteBox& box, uint64_t n, bool ended) {
  if (!box.wraps) {
    using S = SingleLineCostModel;
    return n == 0 ? 0 : Add(S::kLine, Mul(S::kPerChar, n));
  }
  using M = ShowCostModel;
  if (n == 0) return ended ? M::kEmptyLine : 0;
  const uint64_t square = Mul(Mul(n, n), M::kPerCharSquared * PasteBox::kModelRowChars) /
                          std::max<uint32_t>(box.row_chars, 1);
  return Add(Add(M::kLine, Mul(M::kPerChar, n)), square);
}

PasteFit FitPaste(std::u16string_view before, std::u16string_view pasted,
                  std::u16string_view after, const PasteBox& box, const ListLimits& limits) {
  const LineCost cost(box);
  const Tail tail = TailOf(after, cost);
  Meter text(cost);
  text.Take(before);
  const uint64_t chars_before = text.chars();
  auto fits = [&] {
    return Add(text.bytes(), tail.bytes) <= limits.bytes &&
           Add(text.CostWith(tail.first_line_chars, tail.ended), tail.rest_cost) <=
               limits.show_cost;
  };
  PasteFit fit;
  // Bytes only grow, so once they are past the limit no longer start fits;
  // the cost can fall again where a line end breaks a long line.
  bool bytes_passed = false;
  for (size_t i = 0; i < pasted.size(); ++i) {
    const char16_t u = pasted[i];
    if (!bytes_passed && text.CanCutBefore(u)) {
      if (fits()) {
        fit.units = i;
        fit.chars = text.chars() - chars_before;
      }
      bytes_passed = Add(text.bytes(), tail.bytes) > limits.bytes;
    }
    text.Take(u);
  }
  fit.total_chars = text.chars() - chars_before;
  if (!bytes_passed && fits()) {
    fit.units = pasted.size();
    fit.chars = fit.total_chars;
  }
  return fit;
}

std::u16string_view FirstLine(std::u16string_view pasted) {
  return pasted.substr(0, pasted.find_first_of(u"\r\n"));
}

}  // namespace tessavoid
