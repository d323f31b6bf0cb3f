// Sealing bytes for the current user and password hashes.
#include "platform/protect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "testsupport/temp_dir.h"

namespace {

// Seals, unseals and hashes with XDG_CONFIG_HOME pointed at a fresh folder, so ProtectData makes
// its key file there and not in the user's own configuration. The sealing tests then change the
// sealed bytes, the extra text, the key file or its access, and expect nullopt rather than wrong
// bytes. The password test stands outside the fixture.
class Protect : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    saved_ = old ? old : "";
    // An unset variable and an empty one both leave saved_ empty; had_ tells TearDown whether to
    // restore or unset.
    had_ = old != nullptr;
    ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  }
  void TearDown() override {
    if (had_) ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
  }
  mode_t Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // A failed stat leaves the zeroed struct, so a missing path gives 0 and matches neither 0700
    // nor 0600.
    return st.st_mode & 0777;
  }
  testsupport::TempDir dir;
  std::string key_file = dir / "plat-protect/user.key";

 private:
  std::string saved_;
  bool had_ = false;
};

TEST_F(Protect, RoundTripWithAPrivateKeyFile) {
  // The length 5 keeps what follows the zero byte. The literal is split because "\045" would be
  // read as a single octal escape.
  const std::string pin("12\0" "45", 5);  // binary-safe
  std::optional<std::string> sealed = plat::ProtectData(pin, "konto 7");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(sealed->find(pin), std::string::npos);
  EXPECT_EQ(plat::UnprotectData(*sealed, "konto 7"), pin);
  EXPECT_EQ(plat::UnprotectData(*plat::ProtectData("", ""), ""), "");
  EXPECT_NE(*plat::ProtectData(pin, "konto 7"), *sealed);  // fresh nonce each time
  EXPECT_EQ(Mode(dir / "plat-protect"), 0700u);
  EXPECT_EQ(Mode(key_file), 0600u);
}

TEST_F(Protect, ChangedBytesWrongDataOrWrongKeyGiveNothing) {
  std::string sealed = *plat::ProtectData("geheim", "konto 7");
  // One flipped bit in any position must be noticed, so no byte of the sealed string may go
  // unchecked.
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string bad = sealed;
    bad[i] ^= 0x01;
    EXPECT_EQ(plat::UnprotectData(bad, "konto 7"), std::nullopt) << "byte " << i;
  }
  EXPECT_EQ(plat::UnprotectData(sealed.substr(0, sealed.size() - 1), "konto 7"), std::nullopt);
  EXPECT_EQ(plat::UnprotectData("", "konto 7"), std::nullopt);
  EXPECT_EQ(plat::UnprotectData(sealed, "konto 8"), std::nullopt);

  ASSERT_EQ(::unlink(key_file.c_str()), 0);
  EXPECT_EQ(plat::UnprotectData(sealed, "konto 7"), std::nullopt);  // no key: none is made
  ASSERT_TRUE(plat::ProtectData("x", ""));                          // a new key
  EXPECT_EQ(plat::UnprotectData(sealed, "konto 7"), std::nullopt);
}

TEST_F(Protect, RefusesKeyFilesOthersCanReadOrOwn) {
  std::string sealed = *plat::ProtectData("geheim", "");
  ASSERT_EQ(::chmod(key_file.c_str(), 0644), 0);
  EXPECT_EQ(plat::UnprotectData(sealed, ""), std::nullopt);
  EXPECT_EQ(plat::ProtectData("geheim", ""), std::nullopt);  // not silently replaced either
  ASSERT_EQ(::chmod(key_file.c_str(), 0600), 0);
  EXPECT_EQ(plat::UnprotectData(sealed, ""), "geheim");
  // Only the owner changes here, the mode is still 0600, so the refusal below must come from the
  // owner check.
  if (::chown(key_file.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "chown needs root";
  EXPECT_EQ(plat::UnprotectData(sealed, ""), std::nullopt);
}

TEST(PasswordHash, VerifiesOnlyTheSamePassword) {
  std::string hash = plat::HashPassword("Sommer2026");
  // Searching backwards from position 0 can match only at the start, so 0 means the hash has this
  // prefix.
  ASSERT_EQ(hash.rfind("$argon2id$", 0), 0u);
  EXPECT_NE(plat::HashPassword("Sommer2026"), hash);  // salted
  EXPECT_TRUE(plat::VerifyPassword(hash, "Sommer2026"));
  EXPECT_FALSE(plat::VerifyPassword(hash, "sommer2026"));
  EXPECT_FALSE(plat::VerifyPassword(hash, ""));
  EXPECT_FALSE(plat::VerifyPassword("kein hash", "Sommer2026"));
  EXPECT_FALSE(plat::VerifyPassword("", ""));
}

}  // namespace
