/*
 * Checks small helpers by fixed inputs and expected results: splitting and joining paths, the text
 * of fatal reports, the seed accumulator, a slot for an exit function, and the program title. The
 * tests are independent of each other; only the exit slot's test uses state outside itself, the
 * counter g_runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/exit_slot.h"
#include "common/fatal_report.h"
#include "common/paths.h"
#include "common/program_title.h"
#include "common/seed.h"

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
  // The backslash is added only where the folder does not end in one, so a drive's root from
  // FolderOf can be joined as it is.
  EXPECT_EQ(JoinPath(L"C:\\", L"SkinH_EL.dll"), L"C:\\SkinH_EL.dll");
  EXPECT_EQ(JoinPath(L"C:\\Tools", L"SkinH_EL.dll"), L"C:\\Tools\\SkinH_EL.dll");
}

TEST(FatalReport, Text) {
  struct Case {
    const char* message;
    int32_t code;
    const char* text;
  } cases[] = {
      {"调用DLL命令后发现堆栈错误", 6,
       "运行时出错!\r\n\r\n错误代码：6\r\n\r\n错误信息：调用DLL命令后发现堆栈错误\r\n"},
      {"载入启动窗口失败", 0, "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {"", 0, "运行时出错!\r\n\r\n"},
      {"", -1, "运行时出错!\r\n\r\n错误代码：-1\r\n\r\n"},
  };
  // The code's line is left out for 0 and the message's line for an empty message, each
  // independently of the other.
  for (const auto& c : cases) EXPECT_EQ(FatalReportText(c.message, c.code), c.text);
}

TEST(FatalReport, FixedBufferIsCutAndTerminated) {
  char small[12];
  const size_t n = FormatFatalReport(small, sizeof small, "很长的信息", 6);
  // The returned length leaves out the terminator: 11 bytes of text fill a buffer of 12.
  EXPECT_EQ(n, sizeof small - 1);
  EXPECT_EQ(small[n], '\0');
  char message[64];
  FormatAllocationFailure(message, sizeof message, 3000000000u);
  EXPECT_STREQ(message, "分配 3000000000 字节内存失败!");
}

TEST(Seed, AccumulatorGrowsByLowBytePlus100AndWraps) {
  SeedAccumulator acc;
  EXPECT_EQ(acc.NextSeed(1000), 1000u);                 // 1000 = 0x3E8
  EXPECT_EQ(acc.value(), 0xE8u + 100u);
  EXPECT_EQ(acc.NextSeed(1000), 1000u + 0xE8u + 100u);  // same tick, other seed
  SeedAccumulator wrap;
  EXPECT_EQ(wrap.NextSeed(0xFFFFFFFFu), 0xFFFFFFFFu);
  EXPECT_EQ(wrap.value(), 0xFFu + 100u);
  // 0xFFFFFFFF + 355 is 354 modulo 2^32.
  EXPECT_EQ(wrap.NextSeed(0xFFFFFFFFu), 0xFFu + 99u);   // wraps modulo 2^32
}

// CountRun is handed over as a plain function pointer and can capture nothing, so its count lives
// outside the test.
int g_runs = 0;
void CountRun() { ++g_runs; }

TEST(ExitSlot, RunsAtMostOnceAndClearSkipsIt) {
  // A repeated run in the same process would otherwise start from the old count.
  g_runs = 0;
  ExitSlot slot;
  slot.Set(&CountRun);
  slot.RunOnce();
  slot.RunOnce();
  EXPECT_EQ(g_runs, 1);
  slot.Set(&CountRun);
  slot.Clear();
  slot.RunOnce();
  EXPECT_EQ(g_runs, 1);
}

TEST(ProgramTitle, BothEncodings) {
  EXPECT_EQ(kProgramTitle, "TessavoID\xC9\xFA\xB3\xC9V1.0");
  EXPECT_EQ(kProgramTitleUtf8, "TessavoID\xE7\x94\x9F\xE6\x88\x90V1.0");
}

}  // namespace
}  // namespace tessavoid
