// Several running copies appending to one file at once lose nothing and never
// share a slot or a number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "testsupport/recording_sink.h"
#include "test_store.h"

TEST(MultiProcess, FourWritersAppendWithoutLoss) {
  testsupport::RecordingSink sink;
  TempDir dir;
  std::string command;
  for (int w = 0; w < 4; ++w)
    command += std::string("'") + APPEND_HELPER + "' '" + dir.path() + "' w" + std::to_string(w) + " 250 & ";
  command += "for job in 1 2 3 4; do wait -n || exit 1; done; exit 0";
  ASSERT_EQ(std::system(("bash -c \"" + command + "\"").c_str()), 0);

  ItemStore store(dir.path());
  EXPECT_EQ(store.GetRecordCount(), 1000);
  std::set<std::int32_t> numbers, externs;
  std::set<std::string> names;
  Item it(&store);
  while (it.ReadNext(nullptr, 1)) {
    EXPECT_EQ(it.Belegt, 1);
    numbers.insert(it.Nummer);
    externs.insert(it.Extern);
    names.insert(it.GetName());
  }
  EXPECT_EQ(numbers.size(), 1000u);
  EXPECT_EQ(*numbers.rbegin(), 1000);
  EXPECT_EQ(externs.size(), 1000u);
  EXPECT_EQ(names.size(), 1000u);
  EXPECT_TRUE(names.count("w3-249"));
  EXPECT_TRUE(sink.texts.empty());
}
