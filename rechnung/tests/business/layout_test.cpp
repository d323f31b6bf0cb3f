// Stored byte images of every business record: field offsets, the split bank
// code, the flag bytes, the last-byte flags of the article and the stored sizes.
#include <gtest/gtest.h>

#include "business_env.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/bank_blz.h"
#include "data/kunden_zahlung.h"
#include "data/lagerbuch.h"
#include "data/lieferung.h"
#include "data/ls_einzug.h"
#include "data/rechnung.h"

namespace {

// Pins down where each field of the eight business record types lands in its stored bytes. A test
// fills a record, turns it into bytes with Stored, checks the total size first and then reads
// fields back at fixed offsets. ExpectZero covers the unused tail, and in all but the last test
// ExpectReloads proves that loading loses nothing. SetKonto and ExpectKonto hold the same sample
// bank data, so a change to one needs the other. Dates a test leaves alone come from the fixture's
// fixed today.
void SetKonto(CBankKonto& k) {
  k.SetBlz("123456789012");  // keeps the first 11 digits
  k.SetKto("987654321");
  k.Inhaber = "Erika Muster";
  k.Bank = "Beispielbank";
}

// The bank block at its offset: bank code split into 10 + 2 characters.
void ExpectKonto(const std::vector<unsigned char>& b, std::size_t at) {
  // Ten characters fill this field completely, so no terminator follows and Text stops at the
  // width. The eleventh digit sits behind the bank name at offset 80, which makes the block 82
  // bytes long.
  EXPECT_EQ(Text(b, at, 10), "1234567890");
  EXPECT_EQ(Text(b, at + 10, 12), "987654321");
  EXPECT_EQ(Text(b, at + 22, 30), "Erika Muster");
  EXPECT_EQ(Text(b, at + 52, 28), "Beispielbank");
  EXPECT_EQ(b[at + 80], '1');
  EXPECT_EQ(b[at + 81], 0);
}

// Checks the half-open range from..to, so the byte at to may already belong to the next field.
void ExpectZero(const std::vector<unsigned char>& b, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) EXPECT_EQ(b[i], 0) << "byte " << i;
}

// Loading the image and storing it again gives the same bytes.
void ExpectReloads(CRecord& fresh, const std::vector<unsigned char>& bytes) {
  // A second store must match byte for byte, so a field that is written but not read back shows up
  // here if its value differs from the default.
  LoadFrom(fresh, bytes);
  EXPECT_EQ(Stored(fresh), bytes);
}

}  // namespace

TEST_F(BusinessTest, AdresseImage) {
  CAdresse a;
  a.Belegt = 1;
  a.SetName("Müller GmbH");
  a.Kundennummer = "4711";
  a.Anrede = CAdresse::kFrau;
  a.Anrede2 = -1;
  a.Name2 = "Erika";
  a.GebDat = CDatum(3, 4, 1970);
  a.Strasse = "Hauptstr. 1";
  a.Stadt = "12345 Beispielstadt";
  a.Land = 3;
  a.kontakt[5] = "www.example.org";
  a.gruppen[9] = 1;
  a.gruppen[99] = 1;
  a.Prozent = 250;
  SetKonto(a.Konto);
  a.zusatz[2] = "frei";
  a.Memo = "Notiz";
  const auto b = Stored(a);
  // A wrong size ends the test here, because the checks below index the vector without a range
  // check.
  ASSERT_EQ(b.size(), 1464u);
  // Text is stored with one byte per character: the umlaut becomes the single byte FC, not its two
  // UTF-8 bytes.
  EXPECT_EQ(Text(b, 9, 40), "M\xFCller GmbH");
  EXPECT_EQ(Text(b, 53, 20), "4711");
  EXPECT_EQ(b[73], 1);
  EXPECT_EQ(b[74], 0xFF);
  EXPECT_EQ(Text(b, 75, 40), "Erika");
  // A date packs day, month and year into one number: 3 + 4 * 256 + 1970 * 65536 = 129106947.
  EXPECT_EQ(I32(b, 115), Packed(3, 4, 1970));
  EXPECT_EQ(Text(b, 119, 40), "Hauptstr. 1");
  EXPECT_EQ(Text(b, 159, 40), "12345 Beispielstadt");
  EXPECT_EQ(b[199], 3);
  // Contact entries start at 200 and take 40 bytes each, so entry 5 is at 200 + 5 * 40.
  EXPECT_EQ(Text(b, 400, 40), "www.example.org");
  // The 100 groups are a bit field from byte 440, lowest bit first: group 9 is bit 1 of byte 440 +
  // 1, group 99 is bit 3 of byte 440 + 12.
  EXPECT_EQ(b[441], 0x02);  // group 9
  EXPECT_EQ(b[452], 0x08);  // group 99
  EXPECT_EQ(I32(b, 453), 250);
  ExpectKonto(b, 457);
  EXPECT_EQ(Text(b, 619, 40), "frei");
  EXPECT_EQ(Text(b, 659, 400), "Notiz");
  ExpectZero(b, 1059, 1464);
  CAdresse back;
  ExpectReloads(back, b);
  // The single byte FF has to be read as signed, or -1 would come back as 255.
  EXPECT_EQ(back.Anrede2, -1);
  EXPECT_EQ(back.Konto.GetBlz(), "12345678901");
}

TEST_F(BusinessTest, ArtikelImage) {
  CArtikel a;
  a.Belegt = 1;
  a.Artikelnummer = "A-100";
  for (int n = 0; n < 5; ++n) a.Preis[n] = 1000 + n;
  a.Mwst = 2;
  a.Lager = 1250;
  a.Mindest = 300;
  a.Nachfragen = 1;
  a.PreisGruppe[1] = 3;
  a.PreisGruppe[4] = 99;
  a.PreisVerwenden[2] = 1;
  a.PreisVerwenden[4] = 1;
  const auto b = Stored(a);
  ASSERT_EQ(b.size(), 144u);
  EXPECT_EQ(Text(b, 53, 20), "A-100");
  for (int n = 0; n < 5; ++n) EXPECT_EQ(I32(b, 73 + 4 * static_cast<std::size_t>(n)), 1000 + n);
  EXPECT_EQ(I32(b, 93), 2);
  EXPECT_EQ(I32(b, 97), 1250);
  EXPECT_EQ(I32(b, 101), 300);
  EXPECT_EQ(b[105], 0x03);  // Nachfragen, Nachkomma
  EXPECT_EQ(b[107], 3);
  EXPECT_EQ(b[110], 99);
  // Stops before 143, the last byte, which holds the price flags.
  ExpectZero(b, 111, 143);
  // One bit per price: 1 + 4 + 16 = 0x15. Price 0 was not set above; it is in use by default.
  EXPECT_EQ(b[143], 0x15);  // prices 0, 2, 4 in use
  CArtikel back;
  ExpectReloads(back, b);
}

TEST_F(BusinessTest, BankBlzImage) {
  CBankBlz e;
  e.Belegt = 1;
  e.Nummer = 10000000;
  e.Bank = "Beispielbank Köln";
  e.Ort = "Köln";
  const auto b = Stored(e);
  ASSERT_EQ(b.size(), 65u);
  EXPECT_EQ(I32(b, 1), 10000000);
  EXPECT_EQ(Text(b, 9, 28), "Beispielbank K\xF6ln");
  EXPECT_EQ(Text(b, 37, 28), "K\xF6ln");
  CBankBlz back;
  ExpectReloads(back, b);
}

TEST_F(BusinessTest, RechnungImage) {
  CRechnung r;
  r.Belegt = 1;
  r.Typ = CRechnung::kGutschrift;
  r.Extern = 42;
  // The last of the 40 lines, so a wrong line size or count would shift it and everything behind
  // it.
  CRechnungPosten& p = r.Posten[39];
  p.Typ = CRechnungPosten::kArtikel;
  p.iArtikelnummer = 7;
  p.Anzahl = 250;
  p.Geliefert = 100;
  p.Artikelnummer = "A-7";
  p.Name = "Beratung";
  p.Preis = -1999;
  p.Mwst = 2;
  r.AuftragDate = CDatum(1, 12, 2026);
  r.LieferDate.Clear();
  r.iKundennummer = 5;
  r.Rabatt = 500;
  r.Porto = 490;
  r.Bezahlt = 1000;
  r.Schluss = 29;
  r.Mahngeb = 500;
  r.Mahnstufe = 4;
  r.mahnung[4] = CDatum(2, 1, 2027);
  r.Lastschrift = 1;
  r.Lagereintragen = 0;
  r.Briefpapier = -1;
  r.Bruttopreise = 1;
  r.MwSt[0] = 700;
  r.MwSt[1] = 1900;
  const auto b = Stored(r);
  ASSERT_EQ(b.size(), 4200u);
  const std::size_t line = 53 + 100 * 39;
  EXPECT_EQ(b[line], 1);
  EXPECT_EQ(I32(b, line + 1), 7);
  EXPECT_EQ(I32(b, line + 5), 250);
  EXPECT_EQ(I32(b, line + 9), 100);
  EXPECT_EQ(Text(b, line + 13, 20), "A-7");
  EXPECT_EQ(Text(b, line + 33, 40), "Beratung");
  EXPECT_EQ(I32(b, line + 73), -1999);
  EXPECT_EQ(I32(b, line + 77), 2);
  EXPECT_EQ(b[line + 81], 0x01);
  ExpectZero(b, line + 82, line + 100);
  EXPECT_EQ(b[53 + 81], 0x01);  // an empty line keeps Nachkomma
  EXPECT_EQ(I32(b, 4053), Packed(15, 12, 2026));
  EXPECT_EQ(I32(b, 4057), Packed(1, 12, 2026));
  // A cleared date is stored as zero.
  EXPECT_EQ(I32(b, 4061), 0);
  EXPECT_EQ(I32(b, 4065), 5);
  EXPECT_EQ(I32(b, 4069), 500);
  EXPECT_EQ(I32(b, 4073), 490);
  EXPECT_EQ(I32(b, 4077), 1000);
  EXPECT_EQ(b[4081], 29);
  EXPECT_EQ(I32(b, 4082), 500);
  EXPECT_EQ(b[4086], 4);
  EXPECT_EQ(I32(b, 4103), Packed(2, 1, 2027));
  // Bit 1 belongs to Lagereintragen, which is on by default and was switched off above; bits 0 and
  // 2 give 0x05.
  EXPECT_EQ(b[4107], 0x05);  // Lastschrift, BruttoNettoEintragen
  EXPECT_EQ(I32(b, 4108), -1);
  EXPECT_EQ(b[4112], 1);
  EXPECT_EQ(I32(b, 4113), 700);
  EXPECT_EQ(I32(b, 4117), 1900);
  ExpectZero(b, 4121, 4200);
  CRechnung back;
  ExpectReloads(back, b);
}

TEST_F(BusinessTest, ZahlungAndEinzugImages) {
  CKundenZahlung z;
  z.Nummer = 11;  // the document
  z.Extern = 5;   // the customer
  z.Betrag = -2500;
  z.Zahlart = 8;
  SetKonto(z.Konto);
  const auto zb = Stored(z);
  ASSERT_EQ(zb.size(), 164u);
  EXPECT_EQ(I32(zb, 1), 11);
  EXPECT_EQ(I32(zb, 5), 5);
  EXPECT_EQ(I32(zb, 53), -2500);
  // Never set above: a new payment takes today's date, while the direct debit below needs its date
  // set explicitly.
  EXPECT_EQ(I32(zb, 57), Packed(15, 12, 2026));
  EXPECT_EQ(zb[61], 8);
  ExpectKonto(zb, 62);
  ExpectZero(zb, 144, 164);
  CKundenZahlung zback;
  ExpectReloads(zback, zb);

  CLsEinzug e;
  e.Nummer = 5;   // the customer
  e.Extern = 11;  // the document
  e.Date = CDatum(15, 12, 2026);
  e.Verwendung1 = "RN 42/26 KN 4711";
  e.Verwendung2 = "Danke";
  e.Betrag = 2500;
  SetKonto(e.Konto);
  const auto eb = Stored(e);
  ASSERT_EQ(eb.size(), 240u);
  EXPECT_EQ(I32(eb, 1), 5);
  EXPECT_EQ(I32(eb, 5), 11);
  EXPECT_EQ(I32(eb, 53), Packed(15, 12, 2026));
  EXPECT_EQ(Text(eb, 57, 30), "RN 42/26 KN 4711");
  EXPECT_EQ(Text(eb, 87, 30), "Danke");
  EXPECT_EQ(I32(eb, 117), 2500);
  ExpectKonto(eb, 121);
  ExpectZero(eb, 203, 240);
  CLsEinzug eback;
  ExpectReloads(eback, eb);
}

TEST_F(BusinessTest, LieferungAndLagerbuchImages) {
  CLieferung l;
  l.Date = CDatum(1, 2, 2026);
  l.Anzahl = 500;
  const auto lb = Stored(l);
  ASSERT_EQ(lb.size(), 88u);
  EXPECT_EQ(I32(lb, 53), Packed(1, 2, 2026));
  EXPECT_EQ(I32(lb, 57), 500);
  // Nachkomma is on by default, marking the quantity as hundredths.
  EXPECT_EQ(lb[61], 0x01);
  ExpectZero(lb, 62, 88);

  CLagerbuchEintrag s;
  s.Typ = CLagerbuchEintrag::kAnfangsbestand;
  s.Anzahl = -150;
  const auto sb = Stored(s);
  ASSERT_EQ(sb.size(), 64u);
  EXPECT_EQ(sb[49], 2);
  EXPECT_EQ(I32(sb, 53), Packed(15, 12, 2026));
  EXPECT_EQ(I32(sb, 57), -150);
  EXPECT_EQ(sb[61], 0x01);
  ExpectZero(sb, 62, 64);
}
