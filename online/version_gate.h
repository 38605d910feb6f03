// The version gate that every start passes before the window is shown.
#pragma once

namespace tessavoid {

// Fetches kVersionPageUrl and returns when its body holds the UTF-8 bytes
// of the program title. Otherwise, and on any network failure, tells the
// user that the version has been updated and ends the program (exit code 0).
void CheckVersionPage();

}  // namespace tessavoid
