// Putting a whole new file in place without touching anything that stands
// at either of its names.
#pragma once

#include <cstddef>
#include <string>

namespace tessavoid::win {

enum class Placement {
  kPlaced,          // `path` now holds the bytes; `temporary` is gone
  kTemporaryTaken,  // something stands at `temporary`: nothing was done
  kFailed,          // nothing new is left under either name
};

// Creates `temporary` only when no entry of that name exists (so it never
// opens a file or a link that stands there), shared with nobody, writes the
// bytes, gives it exactly `attributes` (read-only, hidden, system, archive)
// and renames it to `path` unless an entry of that name exists. Everything
// after the creation goes through the new file's own handle: on any
// failure that file, and nothing else, is deleted again.
Placement PlaceNewFile(const std::wstring& temporary, const std::wstring& path, const void* data,
                       size_t size, unsigned attributes);

}  // namespace tessavoid::win
