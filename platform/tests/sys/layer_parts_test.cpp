// The layer's printing and network parts stay out of a program's start.
#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/process.h"

namespace {

// The probe's exit code names the check that failed (see the probe).
TEST(LayerParts, LoadOnlyAtTheirFirstUse) {
  int code = -1;
  std::string error;
  ASSERT_TRUE(plat::StartProcess(plat::ExecutableDir() + "plat_layer_parts_probe", {}, {"", true}, &code, &error))
      << error;
  EXPECT_EQ(code, 0);
}

}  // namespace
