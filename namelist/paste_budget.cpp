#include "namelist/paste_budget.h"

#include <algorithm>

namespace tessavoid {

namespace {

uint64_t Add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Past this many characters a line is far beyond any limit already; the
// shares are taken as this long line's, so that they cannot overflow.
constexpr uint64_t kLongestCharged = uint64_t{1} << 24;

// The characters of a line: how many, and how many of them no ideograph.
struct LineChars {
  uint64_t n = 0;
  uint64_t others = 0;
};

// The cost of the characters of one box, one at a time: by the model, or,
// with a test of each character's kind, by the first estimate.
class CharCosts {
 public:
  CharCosts(const BoxShape& box, IdeographTest is_ideograph)
      : box_(box), is_ideograph_(is_ideograph) {}
  CharCosts(const BoxShape& box, KindTest kind_of) : box_(box), kind_of_(kind_of) {}

  bool wraps() const { return box_.wraps; }
  CharKind KindOf(char16_t u) const {
    if (kind_of_) return IsHighSurrogate(u) ? CharKind::kRare : kind_of_(u);
    return !IsHighSurrogate(u) && is_ideograph_(u) ? CharKind::kCommon : CharKind::kOther;
  }

  // What one more character, of `kind`, adds to a line of `line`; the model
  // takes only a common character for an ideograph.
  uint64_t Next(const LineChars& line, CharKind kind) const {
    const uint64_t n = std::min(line.n, kLongestCharged);
    const uint64_t others = std::min(line.others, kLongestCharged);
    const bool ideograph = kind == CharKind::kCommon;
    const uint64_t cost = box_.wraps ? ShowCostModel::CharCost(n, others, ideograph, box_.row_chars)
                                     : SingleLineCostModel::CharCost(n, others, ideograph);
    return kind_of_ ? cost * FirstEstimateFactor(kind) : cost;
  }
  // What a line end adds after a line of `line`.
  uint64_t End(const LineChars& line) const {
    return box_.wraps && line.n == 0 ? ShowCostModel::kEmptyLine : 0;
  }

 private:
  BoxShape box_;
  IdeographTest is_ideograph_ = nullptr;
  KindTest kind_of_ = nullptr;
};

// The first line of the text after the selection, which joins the open line
// of what comes before it.
struct JoinedLine {
  LineChars chars;
  uint64_t cost = 0;  // of these characters on a line of their own
};

// Keeps account of a text unit by unit: the cost of its lines ended so far,
// the open line's characters and cost, alone and with `joined` after them,
// its GBK bytes at most, and its characters. A CR waits for the unit after
// it: with an LF the two are one line end, else the CR is a character.
class Meter {
 public:
  Meter(const CharCosts& costs, const JoinedLine& joined)
      : costs_(costs), joined_(joined), joined_cost_(joined.cost) {}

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
    if (after_cr_) {
      after_cr_ = false;
      if (u == u'\n') {
        if (costs_.wraps()) {
          EndLine();
        } else {  // one line shows both as they are
          AddToLine(CharKind::kOther);
          AddToLine(CharKind::kOther);
        }
        return;
      }
      AddToLine(CharKind::kOther);  // a lone CR stands in the line
    }
    ++chars_;
    if (u == u'\r') {
      after_cr_ = true;
    } else {
      AddToLine(costs_.KindOf(u));
    }
  }

  void Take(std::u16string_view text) {
    for (const char16_t u : text) Take(u);
  }

  // The cost of the text with the joined line after its open line, and a
  // line end after both when `ended`. A CR still waiting stands in the line.
  uint64_t CostJoined(bool ended) const {
    LineChars line{open_.n + joined_.chars.n, open_.others + joined_.chars.others};
    uint64_t cost = Add(closed_, joined_cost_);
    if (after_cr_) {
      cost = Add(cost, costs_.Next(line, CharKind::kOther));
      ++line.n;
    }
    return ended ? Add(cost, costs_.End(line)) : cost;
  }

  uint64_t bytes() const { return bytes_; }
  uint64_t chars() const { return chars_; }
  // The open line, a waiting CR in it, and its cost on its own.
  JoinedLine OpenLine() const {
    JoinedLine line{open_, open_cost_};
    if (after_cr_) {
      line.cost = Add(line.cost, costs_.Next(line.chars, CharKind::kOther));
      ++line.chars.n;
      ++line.chars.others;
    }
    return line;
  }

 private:
  // One more character on the open line: its cost counts on the line alone,
  // and as the last of the joined line, which costs the same whatever the
  // order of its characters.
  void AddToLine(CharKind kind) {
    open_cost_ = Add(open_cost_, costs_.Next(open_, kind));
    const LineChars with{open_.n + joined_.chars.n, open_.others + joined_.chars.others};
    joined_cost_ = Add(joined_cost_, costs_.Next(with, kind));
    ++open_.n;
    if (kind != CharKind::kCommon) ++open_.others;
  }
  void EndLine() {
    closed_ = Add(closed_, Add(open_cost_, costs_.End(open_)));
    open_ = {};
    open_cost_ = 0;
    joined_cost_ = joined_.cost;
  }

  const CharCosts& costs_;
  JoinedLine joined_;
  uint64_t closed_ = 0;
  LineChars open_;
  uint64_t open_cost_ = 0;
  uint64_t joined_cost_;
  uint64_t bytes_ = 0;
  uint64_t chars_ = 0;
  bool after_cr_ = false;
  bool after_high_ = false;
};

// The text after the selection: its first line joins the open line of what
// comes before it; the lines after that cost what they cost on their own.
struct Tail {
  JoinedLine first_line;
  bool ended = false;  // a line end follows the first line
  uint64_t rest_cost = 0;
  uint64_t bytes = 0;
};

Tail TailOf(std::u16string_view after, const CharCosts& costs) {
  Tail tail;
  const size_t end = costs.wraps() ? after.find(u"\r\n") : std::u16string_view::npos;
  Meter first(costs, {});
  first.Take(after.substr(0, end));
  tail.first_line = first.OpenLine();
  tail.bytes = first.bytes();
  if (end != std::u16string_view::npos) {
    Meter rest(costs, {});
    rest.Take(after.substr(end + 2));
    tail.ended = true;
    tail.rest_cost = rest.CostJoined(false);
    tail.bytes += 2 + rest.bytes();
  }
  return tail;
}

// The box's text metered up to the selection, with the text after it: what
// a paste is judged against, one unit of it at a time.
struct AtSelection {
  AtSelection(std::u16string_view before, std::u16string_view after, const CharCosts& costs)
      : tail(TailOf(after, costs)), text(costs, tail.first_line) {
    text.Take(before);
    chars_before = text.chars();
  }
  uint64_t Bytes() const { return Add(text.bytes(), tail.bytes); }
  uint64_t Cost() const { return Add(text.CostJoined(tail.ended), tail.rest_cost); }
  uint64_t PastedChars() const { return text.chars() - chars_before; }

  Tail tail;
  Meter text;
  uint64_t chars_before = 0;
};

}  // namespace

bool IsUnifiedIdeograph(char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FFF; }

uint64_t ShowLineCost(const BoxShape& box, uint64_t n, bool ended, uint64_t others) {
  const CharCosts costs(box, &IsUnifiedIdeograph);
  LineChars line;
  uint64_t cost = 0;
  for (; line.n < n; ++line.n) {
    const bool ideograph = line.n >= others;
    cost = Add(cost, costs.Next(line, ideograph ? CharKind::kCommon : CharKind::kOther));
    if (!ideograph) ++line.others;
  }
  return ended ? Add(cost, costs.End(line)) : cost;
}

PasteKept FitPaste(std::u16string_view before, std::u16string_view pasted,
                   std::u16string_view after, const BoxShape& box, const ListLimits& limits,
                   IdeographTest is_ideograph) {
  const CharCosts costs(box, is_ideograph);
  AtSelection box_text(before, after, costs);
  Meter& text = box_text.text;
  auto fits = [&] { return box_text.Bytes() <= limits.bytes && box_text.Cost() <= limits.show_cost; };
  PasteKept fit;
  // Bytes only grow, so once they are past the limit no longer start fits;
  // the cost can fall again where a line end breaks a long line.
  bool bytes_passed = false;
  for (size_t i = 0; i < pasted.size(); ++i) {
    const char16_t u = pasted[i];
    if (!bytes_passed && text.CanCutBefore(u)) {
      if (fits()) {
        fit.units = i;
        fit.chars = box_text.PastedChars();
      }
      bytes_passed = box_text.Bytes() > limits.bytes;
    }
    text.Take(u);
  }
  fit.total_chars = box_text.PastedChars();
  if (!bytes_passed && fits()) {
    fit.units = pasted.size();
    fit.chars = fit.total_chars;
  }
  return fit;
}

TextPieces PastePieceStops(std::u16string_view before, std::u16string_view pasted,
                           std::u16string_view after, const BoxShape& box, KindTest kind_of,
                           StopsCut cut) {
  const CharCosts costs(box, kind_of);
  AtSelection box_text(before, after, costs);
  Meter& text = box_text.text;
  TextPieces out;
  out.relaid_whole = !box.wraps;
  // The text after the paste, on the line it joins, is laid out again for
  // every piece.
  out.cost_per_piece = box.wraps && !after.empty() ? box_text.tail.first_line.cost : 0;
  out.stops.reserve(pasted.size() + 1);
  uint64_t most = 0;
  uint32_t lines = 0;
  auto stop = [&](size_t at, bool line_start) {
    most = std::max(most, box_text.Cost());
    const bool by_lines = cut == StopsCut::kAtLineEnds;
    const auto chars = static_cast<uint32_t>(box_text.PastedChars());
    out.stops.push_back({most, static_cast<uint32_t>(at), by_lines ? lines : chars,
                         !by_lines || line_start || at == pasted.size()});
  };
  stop(0, true);
  for (size_t i = 0; i < pasted.size(); ++i) {
    const char16_t u = pasted[i];
    if (i > 0 && text.CanCutBefore(u)) stop(i, pasted[i - 1] == u'\n' && i > 1 && pasted[i - 2] == u'\r');
    text.Take(u);
    if (u == u'\n' && i > 0 && pasted[i - 1] == u'\r') ++lines;
  }
  if (!pasted.empty()) stop(pasted.size(), true);
  return out;
}

std::u16string_view FirstLine(std::u16string_view pasted) {
  return pasted.substr(0, pasted.find_first_of(u"\r\n"));
}

}  // namespace tessavoid
