// The blocks and the fifteen exports of libkontowerk.so, as callers bind them by
// name at run time. Every block is byte-packed and zero-filled by the caller;
// texts are Windows-1252, zero-terminated within their width (the library reads
// each only within its width); integers are int32.
//
// Pointer fields are pointer-sized: on this 64-bit platform they take 8 bytes
// instead of 4, so the fields behind them sit 4 bytes later than in the 32-bit
// layout (HbciUmsatzAnfrage 34 bytes instead of 30, HbciSammelAuftrag 528 instead
// of 524). They are unaligned; the library reads and writes them with memcpy.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The account block (617 bytes).
struct HbciKontoInfo {
  char szBlz[10];           // bank code, exactly 8 digits
  char szKontonummer[11];   // at most 10 digits, may be empty
  char szKundenId[31];      // when empty, the user id is sent in its place
  char szPin[6];            // at least 5 characters
  char szUrl[500];          // address of the bank's PIN/TAN server; may be empty
  char szInhaber[28];       // account holder, at most 27 characters
  char szBenutzerkennung[31];
};

// The result block of HbciGetUrl (544 bytes).
struct HbciBankInfo {
  char szUrl[500];
  char szBankname[40];
  std::int32_t nHbciVersion;  // version x 100: 220 = 2.2
};

// The payment block of HbciUeberweisung and HbciLastschrift (574 bytes).
struct HbciZahlungInfo {
  char szVerwendung1[28];   // 1 to 27 characters
  char szVerwendung2[28];   // at most 27 characters
  std::int32_t nBetrag;     // cents, above 0
  std::int32_t nStatus;     // out: 2 not executed, 1 accepted by the bank
  char szStatusText[500];   // out
  char szTan[7];            // at least 6 characters
  char szTextschluessel[3]; // "04", "05" or "51"
};

// One statement entry of HbciUmsatzHolen (416 bytes).
struct HbciUmsatz {
  std::int32_t nTyp;        // 1 balance line, 2 transaction
  std::int32_t nHaben;      // 1 credit (also on balance lines), 0 debit
  std::int32_t nAuszug;     // statement number
  std::int32_t nGvc;        // business transaction code
  std::int32_t nBetrag;     // cents, signed (credit positive)
  std::int32_t nSaldo;      // cents, signed: the balance, or the running balance after a transaction
  char szWaehrung[4];
  char szDatum[11];         // "DD.MM.YYYY"
  char szVerwendung[9][28];
  char szBuchungstext[28];
  char szKontonummer[11];   // own account
  char szBlz[9];            // own bank code
  char szName[55];          // counterparty
  char szGegenKonto[11];
  char szGegenBlz[9];
  char reserved[2];
};

// The request block of HbciUmsatzHolen (34 bytes with the 8-byte pointer).
struct HbciUmsatzAnfrage {
  std::int32_t nAnzahl;     // out: number of entries
  HbciUmsatz* pUmsaetze;    // out (only with entries): free with plat::GlobalFree
  char szVon[11];           // "day.month.year", empty = no date
  char szBis[11];           // used only together with a from-date
};

// One item of a collective order (116 bytes).
struct HbciPosten {
  char szVerwendung1[28];
  char szVerwendung2[28];
  std::int32_t nBetrag;     // cents
  std::int32_t nStatus;     // out: 2 not executed, 1 accepted, 3 of a batch with rejected items
  char szBlz[10];
  char szKontonummer[11];
  char szName[28];
  char reserved[3];
};

// The batch block of HbciSammelUeberweisung and HbciSammelLastschrift (528 bytes
// with the 8-byte pointer).
struct HbciSammelAuftrag {
  HbciPosten* pPosten;      // the caller's items
  std::int32_t nAnzahl;
  char szStatusText[500];   // out
  std::int32_t nStatus;     // out: 2 failed, 1 accepted, 3 accepted but items rejected
  char szTan[7];
  char szTextschluessel[5]; // debit: "04" selects key 04, anything else 05
};

#pragma pack(pop)

static_assert(sizeof(HbciKontoInfo) == 617);
static_assert(offsetof(HbciKontoInfo, szKontonummer) == 10);
static_assert(offsetof(HbciKontoInfo, szKundenId) == 21);
static_assert(offsetof(HbciKontoInfo, szPin) == 52);
static_assert(offsetof(HbciKontoInfo, szUrl) == 58);
static_assert(offsetof(HbciKontoInfo, szInhaber) == 558);
static_assert(offsetof(HbciKontoInfo, szBenutzerkennung) == 586);

static_assert(sizeof(HbciBankInfo) == 544);
static_assert(offsetof(HbciBankInfo, szBankname) == 500);
static_assert(offsetof(HbciBankInfo, nHbciVersion) == 540);

static_assert(sizeof(HbciZahlungInfo) == 574);
static_assert(offsetof(HbciZahlungInfo, szVerwendung2) == 28);
static_assert(offsetof(HbciZahlungInfo, nBetrag) == 56);
static_assert(offsetof(HbciZahlungInfo, nStatus) == 60);
static_assert(offsetof(HbciZahlungInfo, szStatusText) == 64);
static_assert(offsetof(HbciZahlungInfo, szTan) == 564);
static_assert(offsetof(HbciZahlungInfo, szTextschluessel) == 571);

static_assert(sizeof(HbciUmsatz) == 416);
static_assert(offsetof(HbciUmsatz, nHaben) == 4);
static_assert(offsetof(HbciUmsatz, nAuszug) == 8);
static_assert(offsetof(HbciUmsatz, nGvc) == 12);
static_assert(offsetof(HbciUmsatz, nBetrag) == 16);
static_assert(offsetof(HbciUmsatz, nSaldo) == 20);
static_assert(offsetof(HbciUmsatz, szWaehrung) == 24);
static_assert(offsetof(HbciUmsatz, szDatum) == 28);
static_assert(offsetof(HbciUmsatz, szVerwendung) == 39);
static_assert(offsetof(HbciUmsatz, szBuchungstext) == 291);
static_assert(offsetof(HbciUmsatz, szKontonummer) == 319);
static_assert(offsetof(HbciUmsatz, szBlz) == 330);
static_assert(offsetof(HbciUmsatz, szName) == 339);
static_assert(offsetof(HbciUmsatz, szGegenKonto) == 394);
static_assert(offsetof(HbciUmsatz, szGegenBlz) == 405);
static_assert(offsetof(HbciUmsatz, reserved) == 414);

static_assert(sizeof(void*) == 8, "the blocks' pointer fields are laid out for 8-byte pointers");
static_assert(sizeof(HbciUmsatzAnfrage) == 34);
static_assert(offsetof(HbciUmsatzAnfrage, pUmsaetze) == 4);
static_assert(offsetof(HbciUmsatzAnfrage, szVon) == 12);
static_assert(offsetof(HbciUmsatzAnfrage, szBis) == 23);

static_assert(sizeof(HbciPosten) == 116);
static_assert(offsetof(HbciPosten, szVerwendung2) == 28);
static_assert(offsetof(HbciPosten, nBetrag) == 56);
static_assert(offsetof(HbciPosten, nStatus) == 60);
static_assert(offsetof(HbciPosten, szBlz) == 64);
static_assert(offsetof(HbciPosten, szKontonummer) == 74);
static_assert(offsetof(HbciPosten, szName) == 85);
static_assert(offsetof(HbciPosten, reserved) == 113);

static_assert(sizeof(HbciSammelAuftrag) == 528);
static_assert(offsetof(HbciSammelAuftrag, nAnzahl) == 8);
static_assert(offsetof(HbciSammelAuftrag, szStatusText) == 12);
static_assert(offsetof(HbciSammelAuftrag, nStatus) == 512);
static_assert(offsetof(HbciSammelAuftrag, szTan) == 516);
static_assert(offsetof(HbciSammelAuftrag, szTextschluessel) == 523);

// The exports' types, bound by name (the names below).
using GlobalGetLastErrorFunction = char*(char* buffer);  // buffer of at least 1024 bytes
using HbciKontoFunction = int(HbciKontoInfo* konto);     // HbciIsKontoSynchronized, HbciSynchronizeKonto
using HbciGetParamFunction = int(HbciKontoInfo* konto, std::int32_t* limits3);
using HbciSaldoAbrufenFunction = int(HbciKontoInfo* konto, std::int32_t* saldo2);
using HbciGetUrlFunction = int(const char* blz, HbciBankInfo* bank);
using HbciUmsatzApiFunction = int(int start_refresh);
using HbciNoArgFunction = int();  // HbciPostbankImport, HbciImportCSV
using HbciZahlungFunction = int(HbciKontoInfo* own, HbciKontoInfo* counterparty, HbciZahlungInfo* payment);
using HbciUmsatzHolenFunction = int(HbciKontoInfo* konto, HbciUmsatzAnfrage* request);
using HbciSammelFunction = int(HbciKontoInfo* konto, HbciSammelAuftrag* batch);
using QuelvoHbciDtausFileFunction = int(HbciKontoInfo* konto, const char* path);

inline constexpr const char* kKontowerkLibraryName = "libkontowerk.so";
inline constexpr const char* kKontowerkExportNames[15] = {
    "GlobalGetLastError", "HbciIsKontoSynchronized", "HbciSynchronizeKonto", "HbciGetParam",
    "HbciSaldoAbrufen",   "HbciGetUrl",              "HbciUmsatzApi",        "HbciPostbankImport",
    "HbciImportCSV",      "HbciUeberweisung",        "HbciLastschrift",      "HbciUmsatzHolen",
    "HbciSammelUeberweisung", "HbciSammelLastschrift", "QuelvoHbciDtausFile"};
