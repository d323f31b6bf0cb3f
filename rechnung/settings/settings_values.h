// Everything the settings sheet shows, copied out of "data.ini" and the three
// text lists when the sheet opens and written back only when it ends with OK.
// One struct per page, in the order of the pages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct ListEntryValue {
  std::string text;
  int picture = -1;
};

struct GruppenPageValues {
  static constexpr int kEntries = 100;
  std::array<ListEntryValue, kEntries> gruppen;
  std::array<ListEntryValue, kEntries> laender;
};

struct OptionPageValues {
  std::string waehrung;
  std::int32_t mwst0 = 0;  // hundredths of a percent
  std::int32_t mwst1 = 0;
  std::int32_t porto = 0;  // cents
  int portomwst = 1;
  std::array<std::string, 3> felder;
  // Only whether a password is set reaches the page; the stored value never does.
  bool passwort_gesetzt = false;
  // Set after "Kennwort ändern" ended with OK (empty: remove the password).
  std::optional<std::string> neues_passwort;
  int frist = 14;
  int bruttopreise = 0;
};

struct DruckenPageValues {
  int rand_links = 0, rand_oben = 0, rand_rechts = 0, rand_unten = 0;  // mm
  int briefpapier = 0;  // -1 none, else letterhead 0 .. 4
  int multipapier = 0;
};

struct AgbPageValues {
  std::string agb;
  std::array<std::string, 30> endtexte;
  int endtext_count = 0;
};

struct FelderPageValues {
  static constexpr int kFelder = 21;
  std::array<std::string, kFelder> namen;
  int adresse_rechts = 0, land_drucken = 0, artnr_drucken = 0;
  int rabatt_drucken = 1, porto_drucken = 1, mwst_drucken = 0;
  int exemplare = 1;
};

struct MahnStufeValues {
  int used = 0;
  int tage = 14;
  std::int32_t gebuehr = 0;  // cents
  std::string text;
  int exemplare = 1;
};

struct MahnungPageValues {
  std::array<MahnStufeValues, 5> stufen;
};

struct BankPageValues {
  static constexpr std::size_t kBlzMax = 8, kKtoMax = 10, kBankMax = 27, kInhaberMax = 29;
  // The banking library's account block holds 29 characters of each id.
  static constexpr std::size_t kKennungMax = 29;
  std::string blz, kto, inhaber, bank;
  std::string benutzer, kunden_id, url;
};

struct SettingsSheetValues {
  GruppenPageValues gruppen;
  OptionPageValues optionen;
  DruckenPageValues drucken;
  AgbPageValues agb;
  FelderPageValues felder;
  std::string pdf_mail_text;
  MahnungPageValues mahnungen;
  BankPageValues bank;
};

// Reads every value of the eight pages from the settings and the lists.
SettingsSheetValues LoadSettingsSheetValues();
// Writes every value back in page order: the lists, then the keys. Reloads the
// cached currency, VAT rates, postage VAT and price mode.
void SaveSettingsSheetValues(const SettingsSheetValues& v);
