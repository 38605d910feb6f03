// Windows paths as text, without asking the system.
#pragma once

#include <string>
#include <string_view>

namespace tessavoid {

// The folder of a file's full path: the path cut at its last backslash, the
// backslash excluded, except where the folder is a drive's root, which
// keeps it ("C:\TessavoID.exe" gives "C:\", since "C:" alone names the
// current folder of drive C). Empty when the path has no backslash.
std::wstring FolderOf(std::wstring_view path);

// `folder` and `name` joined by one backslash.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

}  // namespace tessavoid
