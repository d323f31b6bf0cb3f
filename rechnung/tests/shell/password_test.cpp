// The program password: hashed storage, case folding, the older scrambled
// form, and the two password dialogs.
#include <gtest/gtest.h>

#include "app/password_dlgs.h"
#include "data/program_password.h"
#include "data/settings_rechnung.h"
#include "platform/ui/modal_watch.h"
#include "shell_env.h"
#include "testsupport/password_hash.h"

namespace {

namespace pui = plat::ui;

// Exercises the program password through its set, get and check functions and through the two
// dialogs that ask for it. Each test begins with the settings removed, so no password is stored
// until the test writes one. The dialog tests hand their entries to Answer before they call
// DoModal, which returns only once the dialog has ended. Their ShellRecorder must exist by then
// too, since it catches the message a refused entry brings up.
class PasswordTest : public ::testing::Test {
 protected:
  void SetUp() override { shelltest::ResetSettings(); }
  void TearDown() override { plat::SetFixedTime(nullptr); }
};

TEST_F(PasswordTest, StoredAsHashAndAcceptedInEitherCase) {
  EXPECT_TRUE(CheckLockPassword(""));  // no password: only the empty entry
  EXPECT_FALSE(CheckLockPassword("x"));
  ASSERT_EQ(SetLockPassword("GeHeim-Müller"), 1);
  const std::string stored = GetLockPassword();
  EXPECT_TRUE(IsHashedPassword(stored));
  EXPECT_TRUE(testsupport::IsArgon2idString(stored)) << stored;  // no room for the entry beside the hash
  struct Case {
    const char* entry;
    bool ok;
  } cases[] = {{"geheim-müller", true}, {"GEHEIM-MÜLLER", true}, {"GeHeim-Müller", true},
               {"geheim-muller", false}, {"", false},             {"geheim-müller ", false}};
  // Folding goes beyond ASCII, since Ü matches ü, but ü is not reduced to u and a trailing space
  // counts.
  for (const Case& c : cases) EXPECT_EQ(CheckLockPassword(c.entry), c.ok) << c.entry;
  ASSERT_EQ(SetLockPassword(""), 1);  // two empty entries remove it
  EXPECT_TRUE(CheckLockPassword(""));
}

TEST_F(PasswordTest, TheOlderScrambledFormIsAcceptedUntilSetAgain) {
  ASSERT_EQ(CRechnungSettings().WriteScrambled("eingabe", "Kasse42"), 1);
  EXPECT_FALSE(IsHashedPassword(GetLockPassword()));
  EXPECT_TRUE(CheckLockPassword("KASSE42"));
  EXPECT_TRUE(CheckLockPassword("kasse42"));
  EXPECT_FALSE(CheckLockPassword("kasse43"));
  // Setting the same password again is what replaces the scrambled value by a hash; the checks
  // above left it as it was.
  ASSERT_EQ(SetLockPassword("Kasse42"), 1);
  EXPECT_TRUE(IsHashedPassword(GetLockPassword()));
  EXPECT_TRUE(CheckLockPassword("Kasse42"));
}

// Types the entries into the dialog's edits and presses OK, once per round.
void Answer(pui::Dialog& dlg, std::vector<std::vector<std::string>> rounds) {
  // Shared, because the handler outlives this call and its copies must use up one common list.
  auto left = std::make_shared<std::vector<std::vector<std::string>>>(std::move(rounds));
  pui::WhenModal([&dlg, left](const pui::ModalWindow& m) {
    if (m.window != &dlg || left->empty()) return false;
    const std::vector<std::string> entries = left->front();
    // Taken off before OK is pressed, so a nested call of the handler would see the next round and
    // not this one again.
    left->erase(left->begin());
    dlg.FindChild(IDC_PASSWORT)->SetText(entries[0]);
    if (entries.size() > 1) dlg.FindChild(IDC_PASSWORT_WIEDERHOLUNG)->SetText(entries[1]);
    dlg.OnCommand(1);
    return left->empty();
  });
}

TEST_F(PasswordTest, ThePromptStaysOpenAfterAWrongEntry) {
  shelltest::ShellRecorder ports;
  ASSERT_EQ(SetLockPassword("Geheim"), 1);
  CPinDlg dlg(nullptr);
  Answer(dlg, {{"falsch"}, {"GEHEIM"}});
  EXPECT_EQ(dlg.DoModal(), 1);
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_TRUE(shelltest::IsMessage(ports.messages[0], 227));
}

TEST_F(PasswordTest, SettingNeedsTwoEqualEntries) {
  shelltest::ShellRecorder ports;
  CPasswortEditDlg dlg(nullptr);
  // "eins" and "zwei" differ and bring message 228. "Neu" and "NEU" differ only in case and pass;
  // the first spelling is kept.
  Answer(dlg, {{"eins", "zwei"}, {"Neu", "NEU"}});
  EXPECT_EQ(dlg.DoModal(), 1);
  EXPECT_EQ(dlg.m_strPasswort, "Neu");
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_TRUE(shelltest::IsMessage(ports.messages[0], 228));
}

}  // namespace
