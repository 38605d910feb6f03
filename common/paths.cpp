/*
 * Splits and joins paths by their backslashes alone; a forward slash counts as an ordinary
 * character.
 */
#include "common/paths.h"

namespace tessavoid {

std::wstring FolderOf(std::wstring_view path) {
  const size_t slash = path.find_last_of(L'\\');
  if (slash == std::wstring_view::npos) return {};
  const bool root = slash > 0 && path[slash - 1] == L':';
  return std::wstring(path.substr(0, root ? slash + 1 : slash));
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  // An empty folder yields the bare name; "C:\" gets no second backslash.
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  path += name;
  return path;
}

}  // namespace tessavoid
