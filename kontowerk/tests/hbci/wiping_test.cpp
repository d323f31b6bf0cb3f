// Secrets leave no bytes behind where they were held: the memory file and the
// wiping byte string overwrite their storage when they are emptied.
#include <gtest/gtest.h>

#include <string>

#include "hbci/mem_file.h"
#include "hbci/wiped_bytes.h"

namespace {

// Whether the n bytes at p are all zero. The storage stays allocated after a
// clear, so it may still be read.
bool AllZero(const char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] != 0) return false;
  }
  return true;
}

}  // namespace

TEST(HbciWiping, ClearedStorageHoldsNoSecret) {
  const std::string secrets[] = {"48213", "HNSHA:4:1+1++48213:123456'" + std::string(200, 'x')};
  for (const std::string& secret : secrets) {
    MemFile file;
    file.Write(secret);
    const char* at = file.Bytes().data();
    file.Clear();
    EXPECT_TRUE(AllZero(at, secret.size())) << secret.size();
    EXPECT_EQ(file.Length(), 0u);

    WipedBytes bytes(secret);
    const char* held = bytes.data();
    bytes.Clear();
    EXPECT_TRUE(AllZero(held, secret.size())) << secret.size();
    EXPECT_TRUE(bytes.empty());
  }
}
