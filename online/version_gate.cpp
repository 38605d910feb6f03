#include "online/version_gate.h"

#include "common/program_title.h"
#include "online/page_addresses.h"
#include "online/title_search.h"
#include "platform/http_read.h"

namespace tessavoid {

namespace {

// The whole check, from opening the connection to the last read. A server
// that stalls or trickles its page counts as a failed read once it has run
// out; a page whose title has arrived by then passes.
constexpr DWORD kCheckDeadlineMs = 20000;

}  // namespace

bool VersionPageNamesProgram() {
  StreamSearch search(kProgramTitleUtf8);
  win::HttpRead(kVersionPageUrl, [&](std::string_view piece) { return search.Feed(piece); },
                kCheckDeadlineMs);
  return search.found();
}

}  // namespace tessavoid
