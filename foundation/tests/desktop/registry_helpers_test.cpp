// Registry helpers over the test's own registry folder.
#include <gtest/gtest.h>

#include "platform/registry.h"
#include "ui/registry_helpers.h"

namespace {

// Writes string and integer values through plat::RegKey, then reads them back through the
// handle-based helpers. The path runs from the software key to a subkey to a value, and a handle
// without a value may enter at each step.
TEST(RegistryHelpers, KeysValuesAndDefaults) {
  plat::RegKey key;
  ASSERT_TRUE(key.Create(plat::RegHive::CurrentUser, "Software\\Versand\\Nachnahme"));
  ASSERT_TRUE(key.WriteString("Produkt", "Paket"));
  // The text has 2046 + 2 + 2 bytes, so a cut at 2047 would fall inside the two-byte character.
  ASSERT_TRUE(key.WriteString("Lang", std::string(2046, 'x') + "\xC3\xA4" + "yz"));
  ASSERT_TRUE(key.WriteInt("Zahl", 5));

  RegKeyHandle software = RegOpenUserSoftware();
  ASSERT_TRUE(software.has_value());
  RegKeyHandle sub = RegOpenSubKey(software, "versand\\NACHNAHME");
  EXPECT_EQ(RegReadString(sub, "Produkt", "-"), "Paket");
  EXPECT_EQ(RegReadString(sub, "Fehlt", "vorgabe"), "vorgabe");
  // An integer value is not converted to text; the default comes back.
  EXPECT_EQ(RegReadString(sub, "Zahl", "vorgabe"), "vorgabe");
  // At most 2047 bytes, and the two-byte character at the limit is not split.
  EXPECT_EQ(RegReadString(sub, "Lang", ""), std::string(2046, 'x'));

  EXPECT_FALSE(RegOpenSubKey(software, "Gibt\\Es\\Nicht").has_value());
  RegKeyHandle none;
  EXPECT_FALSE(RegOpenSubKey(none, "Versand").has_value());
  EXPECT_EQ(RegReadString(none, "Produkt", "vorgabe"), "vorgabe");
  RegCloseKeyIfOpen(sub);
  EXPECT_FALSE(sub.has_value());
  RegCloseKeyIfOpen(none);
}

}  // namespace
