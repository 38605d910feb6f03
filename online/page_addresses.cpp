/*
 * Build macros supply both strings; compiling fails if either is undefined.
 */
#include "online/page_addresses.h"

namespace tessavoid {

const char* const kVersionPageUrl = TESSAVOID_VERSION_PAGE_URL;
const char* const kForumPageUrl = TESSAVOID_FORUM_PAGE_URL;

}  // namespace tessavoid
