// Several running copies appending to one file at once lose nothing and never
// share a slot or a number, also while another copy deletes and rewrites records
// and under the shipped lock timing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "testsupport/recording_sink.h"
#include "test_store.h"

namespace {

// Runs the helper once per argument list, all at once; true when every run
// succeeded. The output of the runs goes to out. Each run is waited for by its
// process id: "wait -n" can miss a run that ended together with another one.
bool RunAll(const std::vector<std::string>& runs, const std::string& out) {
  std::string command = "pids=; ";
  for (const std::string& args : runs)
    command += std::string("'") + APPEND_HELPER + "' " + args + " >>'" + out + "' & pids=\\\"\\$pids \\$!\\\"; ";
  command += "for p in \\$pids; do wait \\$p || exit 1; done; exit 0";
  return std::system(("bash -c \"" + command + "\"").c_str()) == 0;
}

struct Case {
  const char* what;
  int writers;
  int each;
  const char* timing;
  int churn_rounds;
};

}  // namespace

TEST(MultiProcess, WritersAppendWithoutLoss) {
  const Case cases[] = {
      {"four writers", 4, 250, "", 0},
      {"four writers while a fifth copy deletes and rewrites", 4, 250, "", 60},
      {"eight writers with the shipped lock timing", 8, 150, "shipped", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::RecordingSink sink;
    TempDir dir;
    std::vector<std::string> runs;
    for (int w = 0; w < c.writers; ++w)
      runs.push_back("'" + dir.path() + "' w" + std::to_string(w) + " " + std::to_string(c.each) + " " + c.timing);
    if (c.churn_rounds) runs.push_back("'" + dir.path() + "' churn " + std::to_string(c.churn_rounds));
    const std::string out = dir.File("deleted.txt");
    ASSERT_TRUE(RunAll(runs, out));

    std::multiset<std::string> names;
    std::ifstream deleted(out);
    for (std::string line; std::getline(deleted, line);) names.insert(line);
    const std::size_t deleted_count = names.size();
    EXPECT_EQ(deleted_count > 0, c.churn_rounds > 0);

    ItemStore store(dir.path());
    std::set<std::int32_t> numbers, externs;
    std::size_t used = 0, slots = 0;
    Item it(&store);
    while (it.ReadNext(nullptr, 1)) {
      ++slots;
      EXPECT_TRUE(numbers.insert(it.Nummer).second) << "Nummer twice: " << it.Nummer;
      if (it.Belegt != 1) continue;
      ++used;
      EXPECT_TRUE(externs.insert(it.Extern).second) << "Extern twice: " << it.Extern;
      names.insert(it.GetName());
    }
    const std::size_t total = static_cast<std::size_t>(c.writers * c.each);
    EXPECT_EQ(used, total - deleted_count);
    EXPECT_EQ(names.size(), total);  // every record in use or deleted, none twice
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), total);
    EXPECT_TRUE(names.count("w3-" + std::to_string(c.each - 1)));
    EXPECT_LE(slots, total);
    EXPECT_TRUE(sink.texts.empty());
  }
}
