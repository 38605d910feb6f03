#include "online/version_gate.h"

#include "common/program_end.h"
#include "common/program_title.h"
#include "online/page_addresses.h"
#include "online/title_search.h"
#include "platform/http_read.h"
#include "platform/message_box.h"

namespace tessavoid {

namespace {

// The whole check, from opening the connection to the last read. A server
// that stalls or trickles its page counts as a failed read once it has run
// out; a page whose title has arrived by then passes.
constexpr DWORD kCheckDeadlineMs = 20000;

}  // namespace

void CheckVersionPage() {
  StreamSearch search(kProgramTitleUtf8);
  win::HttpRead(kVersionPageUrl, [&](std::string_view piece) { return search.Feed(piece); },
                kCheckDeadlineMs);
  if (search.found()) return;
  win::ShowUntitledMessage("该版本已更新，请重新下载！");
  EndProgram(0);
}

}  // namespace tessavoid
