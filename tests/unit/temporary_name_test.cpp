#include <gtest/gtest.h>

#include <cstdint>

#include "common/temporary_name.h"

namespace tessavoid {
namespace {

constexpr wchar_t kEngine[] = L"SkinH_EL.dll";

TEST(TemporaryName, WrittenAndKnownAgain) {
  EXPECT_EQ(TemporaryName(kEngine, 1234, 0), L"SkinH_EL.dll.1234-0.tmp");
  // The ids run from the smallest to the largest 32-bit value, 4294967295; the test below has
  // 4294967296 refused.
  for (const uint32_t process_id : {0u, 7u, 4242u, 1000000000u, UINT32_MAX}) {
    for (uint32_t attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
      const std::wstring name = TemporaryName(kEngine, process_id, attempt);
      EXPECT_TRUE(IsTemporaryName(name, kEngine)) << name;
      // SkinH_EL is the beginning of the engine's name, so comparing the start of the name alone
      // would wrongly pass here.
      EXPECT_FALSE(IsTemporaryName(name, L"SkinH_EL")) << name;
      EXPECT_FALSE(IsTemporaryName(name, L"other.dll")) << name;
    }
  }
}

// The form is the base name, a dot, two decimal numbers joined by a hyphen, and .tmp. Letter case
// counts, and a number has one spelling: 7 is accepted, while 012 is refused for its leading zero.
TEST(TemporaryName, NoOtherNameIsOne) {
  const wchar_t* const others[] = {
      L"SkinH_EL.dll",
      L"SkinH_EL.dll.tmp",
      L"SkinH_EL.dll..tmp",
      L"SkinH_EL.dll.backup.tmp",
      L"SkinH_EL.dll.12.tmp",           // one number
      L"SkinH_EL.dll.12-.tmp",
      L"SkinH_EL.dll.-3.tmp",
      L"SkinH_EL.dll.-1-0.tmp",         // a sign
      L"SkinH_EL.dll.+1-0.tmp",
      L"SkinH_EL.dll.1-+0.tmp",
      L"SkinH_EL.dll.12-3-4.tmp",
      L"SkinH_EL.dll.1 2-3.tmp",
      L"SkinH_EL.dll. 12-3.tmp",
      L"SkinH_EL.dll.12-3 .tmp",
      L"SkinH_EL.dll.012-3.tmp",        // leading zeros
      L"SkinH_EL.dll.00-3.tmp",
      L"SkinH_EL.dll.12-03.tmp",
      L"SkinH_EL.dll.12-16.tmp",        // past the last attempt
      L"SkinH_EL.dll.4294967296-0.tmp", // past a process id's 32 bits
      L"SkinH_EL.dll.99999999999999999999-0.tmp",
      L"SkinH_EL.dll.0x1F-0.tmp",
      L"SkinH_EL.dll.\uFF11\uFF12-3.tmp",  // full-width digits
      L"SkinH_EL.dll.\u0661\u0662-3.tmp",  // Arabic-Indic digits
      L"SkinH_EL.dll.12-3.tmp.bak",
      L"SkinH_EL.dll.12-3.tmp.",
      L"SkinH_EL.dll.12-3.tmp ",
      L"SkinH_EL.dll.12-3.tmpx",
      L"SkinH_EL.dll.12-3.TMP",         // another case
      L"SKINH_EL.DLL.11-0.TMP",
      L"skinh_el.dll.12-3.tmp",
      L"SkinH_EL.DLL.12-3.tmp",
      L"x.SkinH_EL.dll.12-3.tmp",
      L"SkinH_EL.dll.12-3.tmp\\x",
      L"SkinH_EL.dll-12-3.tmp",
      L"",
  };
  for (const wchar_t* name : others) EXPECT_FALSE(IsTemporaryName(name, kEngine)) << name;
}

}  // namespace
}  // namespace tessavoid
