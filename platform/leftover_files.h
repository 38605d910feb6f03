// Removing files that an earlier run of the program left behind, and
// nothing else.
#pragma once

#include <cstddef>
#include <string>

namespace tessavoid::win {

// Deletes each entry of `folder` whose name is a temporary name of
// `final_name` (IsTemporaryName, common/temporary_name.h: exactly as the
// write of that file makes it, in its case) when it is a file of the
// folder's own, not a directory, a reparse point or a link to a file
// elsewhere (its final path is the folder's own followed by its name,
// character for character), and its whole content is a non-empty start of
// the `size` bytes at `image`. Each is checked and
// deleted through one handle that shares it with nobody, so what is
// deleted is what was checked. Anything else, and whatever cannot be
// opened or read, stays as it is.
void RemoveLeftoverCopies(const std::wstring& folder, const std::wstring& final_name,
                          const void* image, size_t size);

}  // namespace tessavoid::win
