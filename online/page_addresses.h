// The two page addresses, fixed when the program is built
// (TESSAVOID_VERSION_PAGE_URL and TESSAVOID_FORUM_PAGE_URL).
#pragma once

namespace tessavoid {

extern const char* const kVersionPageUrl;
extern const char* const kForumPageUrl;

}  // namespace tessavoid
