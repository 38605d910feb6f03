// What the user is told when a limit cut a list, a paste or the removal of
// duplicate lines short (GBK).
#pragma once

#include <cstdint>
#include <string>

namespace tessavoid {

// A list that stopped at its limits, with `names` whole names in the box;
// when there are none, that not even one fitted.
std::string ListCutMessage(uint64_t names);

// A paste of `total_chars` characters of which `chars` went in; when none
// did, that the box is full.
std::string PasteCutMessage(uint64_t chars, uint64_t total_chars);

// A removal of duplicate lines that ran out of time after the first `lines`
// lines; the rest of the list stays as it was.
std::string DuplicatesLeftMessage(uint64_t lines);

}  // namespace tessavoid
