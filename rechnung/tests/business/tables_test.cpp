// The table objects: record sizes, files, number assignment and slot reuse.
#include <gtest/gtest.h>

#include "business_env.h"
#include "data/adresse.h"
#include "data/bank_blz.h"
#include "data/kunden_zahlung.h"
#include "data/rechnung.h"

// Runs the global tables and the record classes against real files in the test's folders. After
// the sizes and paths it checks what Append decides for a new record: a customer gets its numbers
// from the table and may fill a deleted slot, a payment keeps the caller's numbers and goes to the
// end, and a document gets its Nummer but keeps its Extern.
TEST_F(BusinessTest, TablesMeasureTheirDeclaredSizes) {
  struct {
    CDatenDatei* table;
    const char* file;
    int size;
  } cases[] = {{&g_AdressDatei, "adress.dat", 1464},      {&g_RechnungDatei, "rechnung.dat", 4200},
               {&g_ArtikelDatei, "artikel.dat", 144},     {&g_KundenZahlungDatei, "kzahlung.dat", 164},
               {&g_EinzugDatei, "einzug.dat", 240},       {&g_LieferungDatei, "lieferung.dat", 88},
               {&g_LagerbuchDatei, "lagerbuch.dat", 64},  {&g_BankBlzDatei, "bankblz.dat", 65}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.table->GetFileName(), c.file);
    EXPECT_EQ(c.table->GetRecordSize(), c.size) << c.file;
    EXPECT_EQ(c.table->GetControlSize(), c.size) << c.file;
  }
  EXPECT_EQ(g_AdressDatei.GetPath(), GetDataPath("adress.dat"));
  // The bank table is looked up in the program folder, the customer table above in the data
  // folder.
  EXPECT_EQ(g_BankBlzDatei.GetPath(), GetProgramDir() + "bankblz.dat");
}

TEST_F(BusinessTest, CustomersReuseDeletedSlots) {
  for (int i = 0; i < 3; ++i) {
    CAdresse a;
    ASSERT_TRUE(a.Append());
    EXPECT_EQ(a.Nummer, i + 1);
    EXPECT_EQ(a.Extern, i + 1);
  }
  CAdresse second;
  ASSERT_TRUE(second.LoadByNummer(2));
  ASSERT_TRUE(second.Delete(-1));
  CAdresse fresh;
  ASSERT_TRUE(fresh.Append());
  // Dnr counts slots from 0, so deleting number 2 freed slot 1. The number itself is not given out
  // again: 1, 3 and 4 remain, three records.
  EXPECT_EQ(fresh.Dnr, 1);
  EXPECT_EQ(fresh.Nummer, 4);
  EXPECT_EQ(fresh.GetCount(), 3);
}

TEST_F(BusinessTest, PaymentsKeepTheirNumbersAndGoToTheEnd) {
  for (int i = 0; i < 2; ++i) {
    CKundenZahlung z;
    z.Nummer = 40 + i;  // the document
    z.Extern = 7;       // the customer
    ASSERT_TRUE(z.Append());
  }
  CKundenZahlung first;
  ASSERT_TRUE(first.Load(0));
  ASSERT_TRUE(first.Delete(-1));
  CKundenZahlung z;
  z.Nummer = 99;
  z.Extern = 8;
  ASSERT_TRUE(z.Append());
  // Slot 0 is free here, yet the payment lands behind slot 1.
  EXPECT_EQ(z.Dnr, 2);
  CKundenZahlung back;
  ASSERT_TRUE(back.Load(2));
  EXPECT_EQ(back.Nummer, 99);
  EXPECT_EQ(back.Extern, 8);
}

TEST_F(BusinessTest, DocumentsKeepTheirNumberAndGetNummer) {
  CRechnung r;
  r.Extern = 250;
  ASSERT_TRUE(r.Append());
  EXPECT_EQ(r.Nummer, 1);
  EXPECT_EQ(r.Extern, 250);
  CRechnung quote;
  quote.Typ = CRechnung::kAngebot;
  quote.Extern = 0;
  ASSERT_TRUE(quote.Append());
  // The quote continues the number sequence of the document before it.
  EXPECT_EQ(quote.Nummer, 2);
  EXPECT_EQ(quote.Extern, 0);
}
