// The plain keys of "data.ini" with their defaults, so that every reader of a
// setting uses the same default. Read them with CRechnungSettings::Get and write
// them with CRechnungSettings::Set.
#pragma once

#include <cstdint>

struct IntSetting {
  const char* key;
  std::int32_t def;
};

struct TextSetting {
  const char* key;
  const char* def;
};

namespace settings {

inline constexpr IntSetting kRnr{"rnr", 1};              // start of the next document number
inline constexpr IntSetting kKnr{"knr", 1};              // last customer number given
inline constexpr IntSetting kArtnr{"artnr", 1};          // article number proposed next
inline constexpr IntSetting kDefMwst{"defmwst", 2};      // VAT class of a new article
inline constexpr IntSetting kLastKnr{"lastknr", -1};     // record number of the customer shown last
inline constexpr IntSetting kMwst0{"mwst0", 700};        // rate of class 1 (use GetMwstSatz)
inline constexpr IntSetting kMwst1{"mwst1", 1600};       // rate of class 2 (use GetMwstSatz)
inline constexpr IntSetting kBruttopreise{"Bruttopreise", 0};  // use IsBruttopreise
inline constexpr IntSetting kPorto{"porto", 0};          // default postage in cents
inline constexpr IntSetting kPortoMwst{"portomwst", 1};  // use GetPortoMwst
inline constexpr IntSetting kFrist{"Frist", 14};         // payment term in days
inline constexpr IntSetting kPortoDrucken{"PortoDrucken", 1};
inline constexpr IntSetting kRabattDrucken{"RabattDrucken", 1};
inline constexpr IntSetting kMwstDrucken{"MwstDrucken", 0};  // 0 both rates, 1 class 2 only, 2 none
inline constexpr IntSetting kLandDrucken{"LandDrucken", 0};
inline constexpr IntSetting kArtNrDrucken{"ArtNrDrucken", 0};
inline constexpr IntSetting kAdresseRechts{"AdresseRechts", 0};
inline constexpr IntSetting kRechnungExemplare{"RechnungExemplare", 1};
inline constexpr IntSetting kDruckerFontsize{"DruckerFontsize", 10};  // read, never written
inline constexpr IntSetting kMultipapier{"Multipapier", 0};
inline constexpr IntSetting kBriefpapier{"Briefpapier", 0};  // -1 none
inline constexpr IntSetting kListeLand{"ListeLand", -1};
inline constexpr IntSetting kListeFilterGruppen{"ListeFilterGruppen", 0};
inline constexpr IntSetting kAdminfkt{"Adminfkt", 0};
inline constexpr IntSetting kMwStUmstellung{"MwStUmstellung", 0};

inline constexpr TextSetting kWaehrung{"waehrung", "EUR"};
inline constexpr TextSetting kRundmailSubj{"RUNDMAILSUBJ", ""};
inline constexpr TextSetting kBankUrl{"BankURL", ""};
inline constexpr TextSetting kFreisuchen{"freisuchen", ""};
inline constexpr TextSetting kScreenlogo{"screenlogo", ""};
inline constexpr TextSetting kEingabe{"eingabe", ""};  // stored form of the program password
// Stored scrambled: read with GetScrambled, write with WriteScrambled.
inline constexpr TextSetting kBenutzer{"Benutzer", ""};
inline constexpr TextSetting kKundenId{"KundenID", ""};

}  // namespace settings
