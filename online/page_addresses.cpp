#include "online/page_addresses.h"

#include "net/http_policy.h"

namespace tessavoid {

// Configure holds each address to TESSAVOID_MAX_PAGE_ADDRESS bytes
// (cmake/page-address.cmake): the longest address that a read follows.
static_assert(sizeof(TESSAVOID_VERSION_PAGE_URL) - 1 <= RedirectChain::kMaxAddress &&
                  sizeof(TESSAVOID_FORUM_PAGE_URL) - 1 <= RedirectChain::kMaxAddress,
              "a page address is longer than the program reads");

const char* const kVersionPageUrl = TESSAVOID_VERSION_PAGE_URL;
const char* const kForumPageUrl = TESSAVOID_FORUM_PAGE_URL;

}  // namespace tessavoid
