// Loading libraries from the executable's folder.
#include "platform/dynlib.h"

#include <gtest/gtest.h>

namespace {

// Opens a small module by its bare name, calls into it and closes it, then checks that names with
// a path, an empty name and an unknown library fail with a message.
TEST(DynamicLibrary, LoadsFromTheExecutablesFolderAndFindsSymbols) {
  plat::DynamicLibrary lib;
  ASSERT_TRUE(lib.Open("libplat_test_module.so")) << lib.error();
  // The pointer is good only while the library is loaded, so the call comes before Close.
  auto answer = reinterpret_cast<int (*)()>(lib.Symbol("PlatTestAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(lib.Symbol("NoSuchFunction"), nullptr);
  EXPECT_NE(lib.error().find("NoSuchFunction"), std::string::npos);
  lib.Close();
  EXPECT_FALSE(lib.IsOpen());
}

TEST(DynamicLibrary, RefusesPathsAndReportsMissingFiles) {
  const char* names[] = {"", "../libplat_test_module.so", "/usr/lib/x86_64-linux-gnu/libc.so.6", "libfehlt.so"};
  for (const char* name : names) {
    // A new object for each name, so the message can't stem from an earlier failure.
    plat::DynamicLibrary lib;
    EXPECT_FALSE(lib.Open(name)) << name;
    EXPECT_FALSE(lib.error().empty()) << name;
  }
}

}  // namespace
