// The file operations the skin deployment needs.
#pragma once

#include <cstddef>
#include <string>

namespace tessavoid::win {

// True when a directory search for the exact path finds an entry, whatever
// it is: a file of any size or attributes, or a directory.
bool PathExists(const std::wstring& path);

// Creates or empties the file, shared with nobody while open, writes the
// bytes and closes it. False when it cannot be opened or a write or the
// close fails; what was written before a failure stays.
bool WriteWholeFile(const std::wstring& path, const void* data, size_t size);

// Gives the file `from` the name `to` in the same folder, unless an entry
// named `to` exists already: then nothing changes and the result is false.
bool RenameWithoutReplacing(const std::wstring& from, const std::wstring& to);

// Deletes the file; false when it is not there, is a directory, or is open
// without sharing.
bool RemoveFile(const std::wstring& path);

// Deletes every file of `folder` whose name matches the wildcard `pattern`
// (the system's * and ?), skipping those that cannot be deleted.
void RemoveFilesMatching(const std::wstring& folder, const std::wstring& pattern);

// Sets the file's read-only (1), hidden (2), system (4) and archive (0x20)
// attributes to exactly those that `attributes` names.
bool SetFileAttributesTo(const std::wstring& path, unsigned attributes);

}  // namespace tessavoid::win
