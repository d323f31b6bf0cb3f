// Loading and storing the values of the settings sheet.
#include "settings/settings_values.h"

#include "core/bank_konto.h"
#include "core/money.h"
#include "data/program_password.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "data/text_liste.h"
#include "platform/codec.h"

namespace {

// Moves the settings sheet's values between the stored settings and the plain SettingsSheetValues
// struct. Loading fills the struct from the group and country lists, from the closing texts and
// from one CRechnungSettings object. Saving goes the other way, one helper or block per page, and
// ends by refreshing the cached currency, VAT and price values. Each list is loaded before its
// entries are overwritten and saved once afterwards. A value added to a page needs a line on both
// the load and the save side, or it is lost between two openings.
void CopyOut(const CTextListe& list, std::array<ListEntryValue, GruppenPageValues::kEntries>& out) {
  for (int i = 0; i < GruppenPageValues::kEntries; ++i) out[i] = {list.GetText(i), list.GetSymbol(i)};
}

// Writes all 100 entries, blank ones included, so an entry emptied on the page is emptied in the
// list too. The single Save after the loop stores them together.
void CopyIn(const std::array<ListEntryValue, GruppenPageValues::kEntries>& in, CTextListe& list) {
  for (int i = 0; i < GruppenPageValues::kEntries; ++i) {
    list.SetText(i, in[i].text);
    list.SetSymbol(i, in[i].picture);
  }
  list.Save();
}

// Gives "Feld0", "Feld1" and "Feld2" for the three option fields. LoadOptionen reads them through
// GetFeld(n), so both must keep meaning the same keys.
std::string FeldKey(int n) { return "Feld" + std::to_string(n); }

void LoadOptionen(const CRechnungSettings& s, OptionPageValues& o) {
  o.waehrung = s.Get(settings::kWaehrung);
  o.mwst0 = s.Get(settings::kMwst0);
  o.mwst1 = s.Get(settings::kMwst1);
  o.porto = s.Get(settings::kPorto);
  o.portomwst = s.Get(settings::kPortoMwst);
  for (int n = 0; n < 3; ++n) o.felder[n] = s.GetFeld(n);
  o.passwort_gesetzt = !GetLockPassword().empty();
  o.frist = s.Get(settings::kFrist);
  o.bruttopreise = s.Get(settings::kBruttopreise);
}

void LoadRest(const CRechnungSettings& s, SettingsSheetValues& v) {
  s.GetDruckerRand(v.drucken.rand_links, v.drucken.rand_oben, v.drucken.rand_rechts, v.drucken.rand_unten);
  v.drucken.briefpapier = s.Get(settings::kBriefpapier);
  v.drucken.multipapier = s.Get(settings::kMultipapier);
  v.agb.agb = s.GetAgb();
  CEndtextListe endtexte;
  endtexte.Load();
  // Limits the count to the 30 places of the array: a list of 35 texts gives 30, a list of 4 gives
  // 4. SaveAgb uses the same count to know how many to write back.
  v.agb.endtext_count = std::min<int>(endtexte.GetCount(), static_cast<int>(v.agb.endtexte.size()));
  for (int i = 0; i < v.agb.endtext_count; ++i) v.agb.endtexte[i] = endtexte.GetText(i);
  FelderPageValues& f = v.felder;
  for (int n = 0; n < FelderPageValues::kFelder; ++n) f.namen[n] = s.GetRechnungFeldName(n);
  f.adresse_rechts = s.Get(settings::kAdresseRechts);
  f.land_drucken = s.Get(settings::kLandDrucken);
  f.artnr_drucken = s.Get(settings::kArtNrDrucken);
  f.rabatt_drucken = s.Get(settings::kRabattDrucken);
  f.porto_drucken = s.Get(settings::kPortoDrucken);
  f.mwst_drucken = s.Get(settings::kMwstDrucken);
  f.exemplare = s.Get(settings::kRechnungExemplare);
  v.pdf_mail_text = s.GetPdfMailText();
  for (int n = 0; n < CRechnungSettings::kMahnStufen; ++n) {
    MahnStufeValues& m = v.mahnungen.stufen[n];
    // The order here must follow the member order of MahnStufeValues. Days, fee and copies are all
    // integers, so two swapped values would still compile.
    m = {s.GetMahnUsed(n), s.GetMahnTage(n), s.GetMahnGeb(n), s.GetMahnText(n), s.GetMahnExemplare(n)};
  }
  const CBankKonto konto = s.GetEigeneBank();
  v.bank.blz = konto.GetBlz();
  v.bank.kto = konto.GetKto();
  v.bank.inhaber = konto.GetInhaber();
  v.bank.bank = konto.GetBank();
  // Both ids are cut to 29 characters here and again in SaveBank, so a longer stored id comes back
  // shortened once the sheet is saved.
  v.bank.benutzer = plat::CutChars(s.GetScrambled(settings::kBenutzer.key, ""), BankPageValues::kKennungMax);
  v.bank.kunden_id = plat::CutChars(s.GetScrambled(settings::kKundenId.key, ""), BankPageValues::kKennungMax);
  v.bank.url = s.Get(settings::kBankUrl);
}

void SaveOptionen(CRechnungSettings& s, const OptionPageValues& o) {
  s.Set(settings::kWaehrung, o.waehrung);
  s.Set(settings::kMwst0, o.mwst0);
  s.Set(settings::kMwst1, o.mwst1);
  s.Set(settings::kPorto, o.porto);
  s.Set(settings::kPortoMwst, o.portomwst);
  for (int n = 0; n < 3; ++n) s.WriteString(FeldKey(n), o.felder[n]);
  // Tests whether a new password was given, not whether it has text. Without one the stored
  // password stays as it is, while an empty string is still passed on.
  if (o.neues_passwort) SetLockPassword(*o.neues_passwort);
  s.Set(settings::kFrist, o.frist);
  s.Set(settings::kBruttopreise, o.bruttopreise);
  // These four calls are made for their effect on the cached values, and their results are
  // dropped. They must follow the Set calls above, otherwise the caches would be refreshed from
  // the previous settings.
  CurrencySuffix(o.waehrung.c_str());
  GetMwstSatz(1, 1);
  GetPortoMwst(1);
  IsBruttopreise(1);
}

void SaveAgb(CRechnungSettings& s, const AgbPageValues& a) {
  s.SetAgb(a.agb);
  CEndtextListe endtexte;
  // Loading first keeps the texts the page never showed: with 35 stored texts and a count of 30,
  // entries 30 to 34 are saved again unchanged.
  endtexte.Load();
  for (int i = 0; i < a.endtext_count; ++i) endtexte.SetText(i, a.endtexte[i]);
  endtexte.Save();
}

void SaveFelder(CRechnungSettings& s, const FelderPageValues& f) {
  for (int n = 0; n < FelderPageValues::kFelder; ++n) s.SetRechnungFeldName(n, f.namen[n]);
  s.Set(settings::kMwstDrucken, f.mwst_drucken);
  s.Set(settings::kRabattDrucken, f.rabatt_drucken);
  s.Set(settings::kLandDrucken, f.land_drucken);
  s.Set(settings::kArtNrDrucken, f.artnr_drucken);
  s.Set(settings::kPortoDrucken, f.porto_drucken);
  s.Set(settings::kAdresseRechts, f.adresse_rechts);
  s.Set(settings::kRechnungExemplare, f.exemplare);
}

void SaveBank(CRechnungSettings& s, const BankPageValues& b) {
  CBankKonto konto;
  konto.SetBlz(b.blz);
  konto.SetKto(b.kto);
  // Holder and bank name are cut to 29 and 27 characters before they are stored, whatever length
  // the page hands over.
  konto.Inhaber = plat::CutChars(b.inhaber, BankPageValues::kInhaberMax);
  konto.Bank = plat::CutChars(b.bank, BankPageValues::kBankMax);
  s.SetEigeneBank(konto);
  s.WriteScrambled(settings::kBenutzer.key, plat::CutChars(b.benutzer, BankPageValues::kKennungMax));
  s.WriteScrambled(settings::kKundenId.key, plat::CutChars(b.kunden_id, BankPageValues::kKennungMax));
  s.Set(settings::kBankUrl, b.url);
}

}  // namespace

SettingsSheetValues LoadSettingsSheetValues() {
  SettingsSheetValues v;
  CGruppenListe gruppen;
  CLaenderListe laender;
  gruppen.Load();
  laender.Load();
  CopyOut(gruppen, v.gruppen.gruppen);
  CopyOut(laender, v.gruppen.laender);
  CRechnungSettings s;
  LoadOptionen(s, v.optionen);
  LoadRest(s, v);
  return v;
}

void SaveSettingsSheetValues(const SettingsSheetValues& v) {
  CGruppenListe gruppen;
  CLaenderListe laender;
  // The lists are read again because the struct carries only text and picture of each entry.
  // CopyIn then overwrites these in the loaded lists and saves them.
  gruppen.Load();
  laender.Load();
  CopyIn(v.gruppen.gruppen, gruppen);
  CopyIn(v.gruppen.laender, laender);
  CRechnungSettings s;
  SaveOptionen(s, v.optionen);
  s.SetDruckerRand(v.drucken.rand_links, v.drucken.rand_oben, v.drucken.rand_rechts, v.drucken.rand_unten);
  s.Set(settings::kBriefpapier, v.drucken.briefpapier);
  s.Set(settings::kMultipapier, v.drucken.multipapier);
  SaveAgb(s, v.agb);
  SaveFelder(s, v.felder);
  s.SetPdfMailText(v.pdf_mail_text);
  for (int n = 0; n < CRechnungSettings::kMahnStufen; ++n) {
    const MahnStufeValues& m = v.mahnungen.stufen[n];
    s.SetMahnText(n, m.text);
    s.SetMahnUsed(n, m.used);
    s.SetMahnGeb(n, m.gebuehr);
    s.SetMahnTage(n, m.tage);
    s.SetMahnExemplare(n, m.exemplare);
  }
  SaveBank(s, v.bank);
}
