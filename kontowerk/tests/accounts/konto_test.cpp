// CKonto: stored layout and substitution, the PIN at rest, the migration of older
// records, the PIN rules.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "account_fixture.h"
#include "accounts/konto.h"
#include "accounts/pin_prompt.h"
#include "accounts/umsatz.h"
#include "hbci/hbci_konto.h"
#include "platform/clock.h"
#include "platform/shared_folder.h"

namespace {

// Builds the account in memory only; nothing reaches "konten.dat" before Append. The dialog and
// prompt tests compare these values literally, and the user id "user1" differs from the customer
// id "kunde1" so that the migration test can tell which of the two a record ended up with.
CKonto MakeKonto(const std::string& blz, const std::string& nummer, const std::string& pin) {
  CKonto k;
  k.SetName("Geschäftskonto");
  k.Blz = blz;
  k.Kontonummer = nummer;
  k.Inhaber = "Muster GmbH";
  k.Bank = "Sparkasse";
  k.Benutzerkennung = "user1";
  k.KundenId = "kunde1";
  k.Url = "https://banking.example/pintan";
  k.Pin = pin;
  k.Saldo = -12345;
  k.SaldoDatum = CDatum(3, 4, 2025);
  return k;
}

// slot counts records from 0 in file order. Loading is not a pure read: a record in an older form
// is rewritten by it, so a test that wants the bytes as first stored has to take them before
// calling this.
CKonto LoadSlot(int slot) {
  CKonto k;
  EXPECT_EQ(k.Load(slot), 1);
  return k;
}

std::string KontenPath() { return g_KontenDatei.GetPath(); }

class KontoTest : public AccountsTest {};

}  // namespace

// The sizes are written out as numbers because they are the layout on disk: a field added or
// widened in Serialize would shift every record of an existing file. The measuring stream is
// larger than a record, so its position after Serialize is the number of bytes the record really
// takes.
TEST_F(KontoTest, SizesAndSubstitutedRoundTrip) {
  CRecordStream measure(4096, CRecordStream::kStore);
  CUmsatz u;
  u.Serialize(measure);
  EXPECT_EQ(measure.GetPosition(), 496);
  EXPECT_EQ(g_UmsatzDatei.GetRecordSize(), 496);
  EXPECT_EQ(g_KontenDatei.GetRecordSize(), 1696);

  // No PIN here: a sealed PIN differs from write to write, and the byte comparison between the
  // stored record and a second Serialize could not hold.
  CKonto k = MakeKonto("10020030", "1234567", "");
  ASSERT_EQ(k.Append(), 1);
  CRecordStream plain(CKonto::kSize, CRecordStream::kStore);
  k.Serialize(plain);
  ASSERT_EQ(plain.GetPosition(), 1696);
  const std::vector<std::string> slots = PlainSlots(KontenPath(), CKonto::kSize);
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(std::memcmp(slots[0].data(), plain.GetBuffer(), 1696), 0);
  // Reads the same record without undoing the substitution. It has to differ from the plain form,
  // and the bank code, which sits at byte 53 of the plain record, must not be found in it.
  plat::File raw;
  raw.Open(KontenPath(), plat::File::Access::Read);
  std::string bytes(1696, '\0');
  raw.Read(bytes.data(), bytes.size());
  EXPECT_NE(std::memcmp(bytes.data(), plain.GetBuffer(), 1696), 0);
  EXPECT_EQ(bytes.find("10020030"), std::string::npos);
  EXPECT_EQ(slots[0].substr(53, 8), "10020030");

  CKonto back = LoadSlot(0);
  EXPECT_EQ(back.GetName(), "Geschäftskonto");
  EXPECT_EQ(back.GetBlz(), "10020030");
  EXPECT_EQ(back.GetKontonummer(), "1234567");
  EXPECT_EQ(back.GetKundenId(), "kunde1");
  EXPECT_EQ(back.GetUrl(), k.Url);
  EXPECT_EQ(back.Saldo, -12345);
  EXPECT_TRUE(back.GetSaldoDatum().Equals(CDatum(3, 4, 2025)));
  EXPECT_TRUE(back.GetAuszuegeAb().Equals(k.AuszuegeAb));
  EXPECT_EQ(back.Online, 1);
  EXPECT_EQ(back.GetPin(), "");
}

// In a user's installation the two files are the user's alone; in a machine
// installation, whose data folder the group "users" shares, the group's by the
// folder's rule (else a second member could not bank).
TEST_F(KontoTest, AccountAndStatementFilesAreTheirOwnersOrInAMachineInstallationTheGroups) {
  namespace fs = std::filesystem;
  // The common "daten" folder is moved to "daten-privat" for the machine pass and put back at the
  // end, because the other tests of the program work in it too.
  const fs::path data = fs::path(GetProgramDir()) / "daten", kept = fs::path(GetProgramDir()) / "daten-privat";
  for (const bool machine : {false, true}) {
    SCOPED_TRACE(machine ? "Maschine" : "Benutzer");
    g_KontenDatei.Reset();
    g_UmsatzDatei.Reset();
    // The second pass runs in a new folder given to the group. Where that is not possible, the
    // swap is undone before GTEST_SKIP, which leaves the test at once and would otherwise leave
    // the later tests without their folder.
    if (machine) {
      fs::rename(data, kept);
      fs::create_directory(data);
      if (!plat::ShareFolderWithUsers(data.string())) {
        fs::remove_all(data);
        fs::rename(kept, data);
        GTEST_SKIP() << "die Gruppe \"users\" ist hier nicht zu vergeben";
      }
    }
    // The files are removed so that Append has to create them; the modes checked below are then
    // those given at creation, not those of a file from an earlier test.
    fs::remove(KontenPath());
    fs::remove(g_UmsatzDatei.GetPath());
    CKonto k = MakeKonto("10020030", "1234567", "48213");
    ASSERT_EQ(k.Append(), 1);
    CUmsatz u;
    ASSERT_EQ(u.Append(), 1);
    for (const std::string& path : {KontenPath(), g_UmsatzDatei.GetPath()})
      EXPECT_EQ(fs::status(path).permissions(), fs::perms(machine ? 0660 : 0600)) << path;
    EXPECT_EQ(LoadSlot(0).GetPin(), "48213");  // the PIN stays sealed for its user
  }
  g_KontenDatei.Reset();
  g_UmsatzDatei.Reset();
  // At this point "daten" is the shared folder of the second pass; it has to go before the kept
  // one can take its name again.
  fs::remove_all(data);
  fs::rename(kept, data);
}

TEST_F(KontoTest, InitStartsStatementsAtFirstOfMonth) {
  plat::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 15;
  plat::SetFixedTime(&t);
  CKonto k;
  plat::SetFixedTime(nullptr);
  EXPECT_TRUE(k.AuszuegeAb.Equals(CDatum(1, 12, 2026)));
  EXPECT_EQ(k.Online + k.KundenIdUmgestellt + k.PinUmgestellt, 3);
}

TEST_F(KontoTest, StoredPinIsSealedNeverReadable) {
  CKonto k = MakeKonto("10020030", "1234567", "48213");
  ASSERT_EQ(k.Append(), 1);
  // FileHolds searches the records after undoing the substitution, so the PIN has to be hidden by
  // the seal and not merely by the substitution.
  EXPECT_FALSE(FileHolds(KontenPath(), CKonto::kSize, "48213"));
  const std::string slot = PlainSlots(KontenPath(), CKonto::kSize)[0];
  // The old readable PIN field stays zero, and the sealed form lies in an area of its own whose
  // first byte is not zero when a PIN is stored.
  EXPECT_EQ(slot.substr(CKonto::kPinOffset, 7), std::string(7, '\0'));
  EXPECT_NE(slot[CKonto::kPinAreaOffset], '\0');
  EXPECT_EQ(LoadSlot(0).GetPin(), "48213");

  // Each write seals under a fresh nonce.
  CKonto again = LoadSlot(0);
  ASSERT_EQ(again.Save(), 1);
  EXPECT_NE(PlainSlots(KontenPath(), CKonto::kSize)[0], slot);
  EXPECT_EQ(LoadSlot(0).GetPin(), "48213");
}

TEST_F(KontoTest, ReadablePinOfOlderRecordIsSealedWhenRead) {
  CKonto k = MakeKonto("10020030", "1234567", "");
  ASSERT_EQ(k.Append(), 1);
  // Write the PIN field the way earlier versions did: readable, substituted.
  CRecordStream s(CKonto::kSize, CRecordStream::kStore);
  k.Serialize(s);
  // The digits go in after Serialize, which would not write them readably, and before Scramble, so
  // that the file holds them substituted like the rest of the record.
  std::memcpy(s.GetBuffer() + CKonto::kPinOffset, "55555", 5);
  s.Scramble();
  PokeFile(KontenPath(), 0, s.GetBuffer(), CKonto::kSize);
  ASSERT_TRUE(FileHolds(KontenPath(), CKonto::kSize, "55555"));

  // The first load returns the PIN and replaces the readable one in the file; the second load then
  // gets it from the sealed area.
  EXPECT_EQ(LoadSlot(0).GetPin(), "55555");
  EXPECT_FALSE(FileHolds(KontenPath(), CKonto::kSize, "55555"));
  EXPECT_EQ(LoadSlot(0).GetPin(), "55555");
}

TEST_F(KontoTest, PinThatDoesNotOpenMeansNoStoredPin) {
  CKonto a = MakeKonto("10020030", "1111111", "11111");
  CKonto b = MakeKonto("20030040", "2222222", "22222");
  ASSERT_EQ(a.Append(), 1);
  ASSERT_EQ(b.Append(), 1);
  {
    // Stands for another user: the key folder is a new one until the end of the block, where the
    // destructor brings the first key back. The load in between must not damage the sealed PIN,
    // which opens again afterwards.
    KeyFolder other_user;
    EXPECT_EQ(LoadSlot(0).GetPin(), "");
  }
  EXPECT_EQ(LoadSlot(0).GetPin(), "11111");

  // Account a's sealed PIN copied into account b's record.
  plat::File f;
  f.Open(KontenPath(), plat::File::Access::Read);
  std::string raw(CKonto::kSize, '\0');
  f.Read(raw.data(), raw.size());
  f.Close();
  // The target is the same area one record further on, and the bytes are moved in their
  // substituted form. The key is the right one this time, so the empty PIN below shows that a seal
  // holds only for the account it was made for.
  PokeFile(KontenPath(), CKonto::kSize + CKonto::kPinAreaOffset, raw.data() + CKonto::kPinAreaOffset, 48);
  EXPECT_EQ(LoadSlot(1).GetPin(), "");
  EXPECT_EQ(LoadSlot(0).GetPin(), "11111");
}

// In a machine installation the members share "konten.dat", each PIN sealed
// for its own user: another member, asked for the PIN as if none were stored,
// keeps the first one's sealed PIN when changing the account, until he stores
// a PIN of his own; deleting the account wipes it too.
TEST_F(KontoTest, AnotherUsersSealedPinIsKeptUntilAPinOfHisOwnReplacesIt) {
  CKonto a = MakeKonto("10020030", "1111111", "11111");
  CKonto b = MakeKonto("20030040", "2222222", "22222");
  ASSERT_EQ(a.Append(), 1);
  ASSERT_EQ(b.Append(), 1);
  // The sealed PIN area of a record with the substitution undone. Since sealing again changes
  // these bytes, equality means that the area was carried over and not sealed anew.
  auto area = [](int slot) {
    return PlainSlots(KontenPath(), CKonto::kSize)[static_cast<std::size_t>(slot)].substr(CKonto::kPinAreaOffset,
                                                                                           kPinAreaBytes);
  };
  const std::string sealed = area(0);
  {
    KeyFolder other_user;
    CKonto seen = LoadSlot(0);
    EXPECT_EQ(seen.GetUsablePin(), "");
    seen.SetName("Umbenannt");
    ASSERT_EQ(seen.Save(), 1);
    EXPECT_EQ(area(0), sealed);
    // Storing a PIN of one's own takes the place of the first user's in account b, which is why
    // the first user finds none there after the block.
    CKonto own = LoadSlot(1);
    own.Pin = "33333";
    ASSERT_EQ(own.Save(), 1);
    EXPECT_EQ(LoadSlot(1).GetPin(), "33333");
  }
  EXPECT_EQ(LoadSlot(0).GetName(), "Umbenannt");
  EXPECT_EQ(LoadSlot(0).GetPin(), "11111");
  EXPECT_EQ(LoadSlot(1).GetPin(), "");
  {
    // This is a new folder again, so the deletion is done under a key that has opened neither PIN.
    // Wiping the area must not depend on being able to open it.
    KeyFolder other_user;
    CKonto gone = LoadSlot(0);
    ASSERT_EQ(gone.DeleteKonto(gone.Nummer), 1);
  }
  EXPECT_EQ(area(0), std::string(kPinAreaBytes, '\0'));
}

TEST_F(KontoTest, PinThatCannotBeSealedIsNotStored) {
  KeyFolder refused;
  const std::filesystem::path keys = std::filesystem::path(refused.path()) / "plat-protect";
  std::filesystem::create_directories(keys);
  // Mode 0755 is set explicitly, whatever the umask left: a key folder that others may read is
  // refused, and without a key there is no sealing. Append still succeeds and stores the account
  // without its PIN.
  std::filesystem::permissions(keys, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec);
  CKonto k = MakeKonto("10020030", "1234567", "48213");
  ASSERT_EQ(k.Append(), 1);
  EXPECT_FALSE(FileHolds(KontenPath(), CKonto::kSize, "48213"));
  EXPECT_EQ(LoadSlot(0).GetPin(), "");
}

TEST_F(KontoTest, OlderLayoutIsMigratedOnce) {
  struct Case {
    const char* kunden_id;
    int kunden_bit, pin_bit;
    const char* pin_field;  // 6 bytes as older versions stored them
    const char* want_kunden_id;
    const char* want_pin;
  };
  // With pin_bit 0 the PIN starts at the second byte of its field, so "x67890" gives "67890"; with
  // 1 it starts at the first. With kunden_bit 0 an empty customer id is filled from the user id,
  // while with 1 it stays empty. The first literal is split because "\012345" would be read as the
  // octal escape \012 followed by "345".
  const Case cases[] = {
      {"", 0, 0, "\0" "12345", "user1", "12345"},
      {"", 0, 0, "x67890", "user1", "67890"},
      {"eigene", 0, 0, "x12345", "eigene", "12345"},
      {"", 1, 0, "x12345", "", "12345"},
      {"", 0, 1, "123456", "user1", "123456"},
      {"", 1, 1, "123456", "", "123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.want_pin) + " " + c.want_kunden_id);
    // Each case needs its record in slot 0, since PokeFile writes to the start of the file.
    ASSERT_EQ(g_KontenDatei.DeleteAll(), 1);
    CKonto k = MakeKonto("10020030", "1234567", "");
    k.KundenId = c.kunden_id;
    ASSERT_EQ(k.Append(), 1);
    CRecordStream s(CKonto::kSize, CRecordStream::kStore);
    k.Serialize(s);
    // A copy of fixed length, because the first case begins with a zero byte at which a string
    // copy would stop.
    std::memcpy(s.GetBuffer() + CKonto::kPinOffset, c.pin_field, 6);
    // Bit 1 says that the customer id is migrated, bit 2 that the PIN is. With kunden_bit 1 and
    // pin_bit 0 the byte is 1 | 2 | 0 = 3; after the load it has to be 7.
    s.GetBuffer()[CKonto::kFlagsOffset] = static_cast<unsigned char>(1 | c.kunden_bit << 1 | c.pin_bit << 2);
    s.Scramble();
    PokeFile(KontenPath(), 0, s.GetBuffer(), CKonto::kSize);

    CKonto first = LoadSlot(0);
    EXPECT_EQ(first.GetKundenId(), c.want_kunden_id);
    EXPECT_EQ(first.GetPin(), c.want_pin);
    EXPECT_EQ(first.KundenIdUmgestellt + first.PinUmgestellt, 2);
    // Read once, the record is stored in the current layout and stays as it is.
    EXPECT_EQ(PlainSlots(KontenPath(), CKonto::kSize)[0][CKonto::kFlagsOffset], 7);
    CKonto second = LoadSlot(0);
    EXPECT_EQ(second.GetKundenId(), c.want_kunden_id);
    EXPECT_EQ(second.GetPin(), c.want_pin);
  }
}

TEST_F(KontoTest, UsablePin) {
  struct Case {
    const char* stored;
    const char* session;
    const char* want;
  };
  // The stored PIN wins when it is long enough, otherwise the session PIN is tried by the same
  // measure. Four characters are too few and five are enough: "1234" with "99999" gives "99999",
  // "1234" with "9999" gives nothing.
  const Case cases[] = {
      {"12345", "99999", "12345"}, {"1234", "99999", "99999"}, {"", "987654", "987654"},
      {"1234", "9999", ""},        {"", "", ""},               {"123456", "", "123456"},
  };
  for (const Case& c : cases) {
    CKonto k;
    k.Pin = c.stored;
    k.SitzungsPin = c.session;
    EXPECT_EQ(k.GetUsablePin(), c.want) << c.stored << "/" << c.session;
  }
}

TEST_F(KontoTest, FillsTheDialogAccount) {
  const CKonto k = MakeKonto("10020030", "1234567", "48213");
  CHbciKonto out;
  // An old value in the target shows that the PIN is overwritten and not just filled in when
  // empty.
  out.pin = "alt";
  EXPECT_EQ(k.FillHbciKonto(out), 1);
  EXPECT_EQ(out.bankleitzahl + "|" + out.kontonummer + "|" + out.kunden_id + "|" + out.benutzerkennung + "|" +
                out.pin + "|" + out.server + "|" + out.inhaber,
            "10020030|1234567|kunde1|user1|48213|https://banking.example/pintan|Muster GmbH");
}

TEST_F(KontoTest, AskPinThroughInstalledPrompt) {
  struct Prompt : IPinPrompt {
    int AskPin(const std::string& name, const std::string& bank, const std::string& blz,
               const std::string& kontonummer, std::string& pin) override {
      shown = name + "|" + bank + "|" + blz + "|" + kontonummer;
      pin = "24680";
      return answer;
    }
    std::string shown;
    int answer = 1;
  } prompt;
  // Before a prompt is installed there is nobody to ask, and AskPin returns 0.
  CKonto k = MakeKonto("10020030", "1234567", "");
  EXPECT_EQ(k.AskPin(), 0);

  SetPinPrompt(&prompt);
  EXPECT_EQ(k.AskPin(), 1);
  EXPECT_EQ(prompt.shown, "Geschäftskonto|Sparkasse|10020030|1234567");
  EXPECT_EQ(k.SitzungsPin, "24680");
  EXPECT_EQ(k.GetUsablePin(), "24680");
  // The prompt still writes "24680" into its argument when it answers 0, so this shows that a
  // cancelled prompt leaves no session PIN. The one accepted before has to be cleared first, or it
  // would hide the result.
  prompt.answer = 0;
  k.SitzungsPin.clear();
  EXPECT_EQ(k.AskPin(), 0);
  EXPECT_EQ(k.SitzungsPin, "");
  // The prompt object lives on this test's stack, so it has to be taken out again before the
  // function ends.
  SetPinPrompt(nullptr);

  // The session PIN is never stored.
  k.SitzungsPin = "24680";
  ASSERT_EQ(k.Append(), 1);
  EXPECT_FALSE(FileHolds(KontenPath(), CKonto::kSize, "24680"));
  EXPECT_EQ(LoadSlot(0).SitzungsPin, "");
}
