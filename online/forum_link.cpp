/*
 * Passes the forum address fixed at build time to the browser-opening helper.
 */
#include "online/forum_link.h"

#include "online/page_addresses.h"
#include "platform/shell.h"

namespace tessavoid {

void OpenForumPage() { win::OpenWebAddress(kForumPageUrl); }

}  // namespace tessavoid
