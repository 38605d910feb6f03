// The forum button.
#pragma once

namespace tessavoid {

// Click of 按钮4: opens kForumPageUrl in the user's browser, reports nothing.
void OpenForumPage();

}  // namespace tessavoid
