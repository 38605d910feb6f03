// Opening a web address in the user's browser.
#pragma once

namespace tessavoid::win {

// Hands the address (GBK) to the shell's "open" verb, shown normally, with a
// top-level window titled "Microsoft Internet Explorer" as the owner when
// one exists. Returns without waiting for the browser; the outcome is not
// looked at.
void OpenWebAddress(const char* gbk_address);

}  // namespace tessavoid::win
