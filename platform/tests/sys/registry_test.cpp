// The file-backed registry in a redirected folder.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "testsupport/temp_dir.h"

namespace {

// Reads and writes registry keys kept in a temporary folder, which PLAT_REGISTRY_DIR names from
// SetUp until TearDown. Keys come into being through Create, while Open finds only existing ones,
// so the tests use Open to see what was made or deleted. Two RegKey objects on one key show that
// each sees the other's changes.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("PLAT_REGISTRY_DIR", dir.path().c_str(), 1); }
  void TearDown() override { ::unsetenv("PLAT_REGISTRY_DIR"); }
  testsupport::TempDir dir;
};

TEST_F(Registry, RoundTripOfStringsAndIntegers) {
  plat::RegKey key;
  EXPECT_FALSE(key.Open(plat::RegHive::CurrentUser, "Software\\Veltrano\\Rechnung"));
  ASSERT_TRUE(key.Create(plat::RegHive::CurrentUser, "Software\\Veltrano\\Rechnung"));
  EXPECT_TRUE(key.WriteString("Pfad", "/opt/rechnung\tmit\nZeilen\\ und M\xC3\xBCller"));
  // Above 2147483647, the largest signed 32-bit number, so a signed round trip would show.
  EXPECT_TRUE(key.WriteInt("Anzahl", 4000000000u));
  EXPECT_TRUE(key.WriteString("", "Standard"));

  plat::RegKey again;
  // Other letter case and extra backslashes at both ends must still lead to the same key.
  ASSERT_TRUE(again.Open(plat::RegHive::CurrentUser, "\\software\\VELTRANO\\rechnung\\"));
  EXPECT_EQ(again.ReadString("PFAD"), "/opt/rechnung\tmit\nZeilen\\ und M\xC3\xBCller");
  EXPECT_EQ(again.ReadInt("anzahl"), 4000000000u);
  EXPECT_EQ(again.ReadString(""), "Standard");
  EXPECT_EQ(again.ReadString("Anzahl"), std::nullopt);  // other type
  EXPECT_EQ(again.ReadInt("fehlt"), std::nullopt);
  EXPECT_TRUE(plat::RegKey().Open(plat::RegHive::CurrentUser, "Software\\Veltrano"));  // parents exist
  EXPECT_FALSE(plat::RegKey().Open(plat::RegHive::LocalMachine, "Software\\Veltrano"));  // hives apart

  ASSERT_TRUE(again.WriteInt("Pfad", 7));  // replaces the string value
  EXPECT_EQ(key.ReadInt("Pfad"), 7u);
  EXPECT_TRUE(again.DeleteValue("pfad"));
  EXPECT_FALSE(again.DeleteValue("pfad"));
  EXPECT_EQ(key.ReadInt("Pfad"), std::nullopt);
}

TEST_F(Registry, DeletingAKeyTakesItsSubkeysOnly) {
  plat::RegKey key;
  ASSERT_TRUE(key.Create(plat::RegHive::LocalMachine, "A\\B\\C"));
  // BX shares its first letter with B, so deleting by bare name prefix would wrongly take it along
  // with A\B\C.
  ASSERT_TRUE(key.Create(plat::RegHive::LocalMachine, "A\\BX"));
  EXPECT_TRUE(plat::RegDeleteKey(plat::RegHive::LocalMachine, "a\\b"));
  EXPECT_FALSE(plat::RegDeleteKey(plat::RegHive::LocalMachine, "a\\b"));
  EXPECT_FALSE(plat::RegKey().Open(plat::RegHive::LocalMachine, "A\\B\\C"));
  EXPECT_TRUE(plat::RegKey().Open(plat::RegHive::LocalMachine, "A\\BX"));
  EXPECT_TRUE(plat::RegKey().Open(plat::RegHive::LocalMachine, "A"));
}

TEST_F(Registry, UnwritableHiveRefusesChanges) {
  ::setenv("PLAT_REGISTRY_DIR", "/proc/no-registry-here", 1);
  // Nobody can make folders in /proc, not even root, so Create fails for every user and the key
  // stays unopened for WriteString.
  plat::RegKey key;
  EXPECT_FALSE(key.Create(plat::RegHive::LocalMachine, "Software\\X"));
  EXPECT_FALSE(key.WriteString("a", "b"));
  EXPECT_FALSE(plat::RegDeleteKey(plat::RegHive::LocalMachine, "Software\\X"));
}

}  // namespace
