// Building a list of random names: the draws and appends of the generate
// button, independent of where the texts come from and where they go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "namelist/list_budget.h"

namespace tessavoid {

// Where generation reads from: the three boxes and the random generator.
// The algorithm asks for a box's text whenever it reads that box: the count
// of names once, the characters per name for every name, the set for every
// draw. A text handed out stays valid until the same box is asked again.
class NameSource {
 public:
  virtual ~NameSource() = default;
  virtual std::string_view NameCount() = 0;     // names to make
  virtual std::string_view CharsPerName() = 0;  // characters per name
  virtual std::string_view CharacterSet() = 0;  // custom set, may be empty
  virtual int NextRandom() = 0;                 // the C library's rand()
};

// Where the list goes: one append per character and per line end, in order.
// When the list reaches a limit, the name that was under way is taken back:
// the list is cut to the end of the last whole name.
class ListSink {
 public:
  virtual ~ListSink() = default;
  virtual void Append(std::string_view piece) = 0;
  virtual void CutTo(size_t bytes) = 0;
};

// The list as one GBK text.
class TextSink final : public ListSink {
 public:
  void Append(std::string_view piece) override { text_.append(piece); }
  void CutTo(size_t bytes) override { text_.resize(bytes); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

struct GenerationStats {
  uint64_t names = 0;  // whole names in the list
  uint64_t draws = 0;  // draws made, those of a name taken back included
  uint64_t bytes = 0;  // of the list
  uint64_t lines = 0;  // of the list, ended by CR LF
  bool stopped_at_limit = false;
};

// One draw: reads the set, picks a unit and stores it in `last_picked`.
void PickRandomChar(NameSource& source, std::string& last_picked);

// Makes the list: for each of the names, draws its characters one by one,
// appending each as it is drawn, then CR LF. Before an append that would
// take the list past a limit, generation stops and the name under way is
// taken back, so the list holds whole names only, each with its CR LF.
GenerationStats GenerateNames(NameSource& source, std::string& last_picked, ListSink& sink,
                              ListLimits limits = ListLimits::Default());

}  // namespace tessavoid
