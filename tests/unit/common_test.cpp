#include <gtest/gtest.h>

#include "common/content_length.h"
#include "common/paths.h"

namespace tessavoid {
namespace {

TEST(Paths, FolderOfAnExecutable) {
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
  } cases[] = {
      {L"C:\\Tools\\TessavoID\\TessavoID.exe", L"C:\\Tools\\TessavoID"},
      {L"C:\\TessavoID.exe", L"C:\\"},  // a drive's root keeps its backslash
      {L"\\\\?\\D:\\TessavoID.exe", L"\\\\?\\D:\\"},
      {L"\\\\server\\share\\TessavoID.exe", L"\\\\server\\share"},
      {L"TessavoID.exe", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
  EXPECT_EQ(JoinPath(L"C:\\", L"SkinH_EL.dll"), L"C:\\SkinH_EL.dll");
  EXPECT_EQ(JoinPath(L"C:\\Tools", L"SkinH_EL.dll"), L"C:\\Tools\\SkinH_EL.dll");
}

TEST(ContentLength, ReadBufferSize) {
  struct Case {
    const char* header;
    size_t buffer;
  } cases[] = {
      {"100", 101},
      {" 42 ", 43},
      {"102399", 102400},
      {"5000000", 102400},
      {"18446744073709551615", 102400},  // 2^64 - 1
      {"18446744073709551616", 10240},   // 2^64
      {"99999999999999999999999", 10240},
      {"-1", 10240},
      {"+5", 10240},
      {"0", 10240},
      {"", 10240},
      {"12abc", 10240},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBufferSizeFor(c.header), c.buffer) << c.header;
}

}  // namespace
}  // namespace tessavoid
