#include "online/page_addresses.h"

namespace tessavoid {

const char* const VersionPageUrl = TESSAVOID_VERSION_PAGE_URL;
const char* const ForumPageUrl = TESSAVOID_FORUM_PAGE_URL;

}  // namespace tessavoid
