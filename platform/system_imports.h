// The program's import table for the system libraries beyond kernel32 and
// the C runtime, filled from System32 when the program starts: the
// executable imports none of them, so the loader never looks for them, or
// for the libraries that they need, beside it.
#pragma once

namespace tessavoid::win {

// Loads the libraries from System32 and fills the table. Called once, at
// the entry point, after RestrictLibrarySearch and before the C runtime or
// any other code of the program runs. When a library or one of its
// functions is missing, it reports it and ends the process with exit code
// 0xFFFFFFFF.
void LoadSystemImports();

}  // namespace tessavoid::win
