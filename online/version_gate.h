// The version gate that every start passes before the window is shown.
#pragma once

namespace tessavoid {

// What the user is told when the gate is not passed, before the program ends
// (exit code 0).
inline constexpr char kVersionUpdatedMessage[] = "该版本已更新，请重新下载！";  // GBK

// Fetches kVersionPageUrl; true when its body holds the UTF-8 bytes of the
// program title. False on any network failure, and when the whole check has
// not found them within its deadline.
bool VersionPageNamesProgram();

}  // namespace tessavoid
