#include "online/version_gate.h"

#include "app/program.h"
#include "app/program_title.h"
#include "online/page_addresses.h"
#include "online/title_search.h"
#include "platform/http_read.h"
#include "platform/message_box.h"

namespace tessavoid {

void CheckVersionPage() {
  StreamSearch search(kProgramTitleUtf8);
  win::HttpRead(VersionPageUrl, [&](std::string_view piece) { return search.Feed(piece); });
  if (search.found()) return;
  win::ShowUntitledMessage("该版本已更新，请重新下载！");
  EndProgram(0);
}

}  // namespace tessavoid
