// The writer of DTAUS payment files for the German banks: an A record for the
// originator, one C record per payment and an E record with the control sums, back
// to back without line ends, in the DTAUS character set. Built on the stack for one
// export: the constructor resets it, the caller sets text key, currency, own
// account and date, adds the items and writes.
#pragma once

#include <string>

#include "core/bank_konto.h"
#include "core/datum.h"
#include "core/record_list.h"

class CDtausPosten;

class CDtausDatei {
 public:
  CDtausDatei() { Reset(); }

  // Euro ("EUR"), text key "05", no items, file date today.
  void Reset();
  // "EUR" (any case) makes a euro file, any other text one in Deutsche Mark.
  void SetCurrency(const std::string& currency) { m_Currency = currency; }
  // "04" (debit by the payer's bank order), "05" (debit by mandate) or "51"
  // (transfer); any other is written as "05".
  void SetTextKey(const std::string& key) { m_TextKey = key; }
  const std::string& GetCurrency() const { return m_Currency; }
  const std::string& GetTextKey() const { return m_TextKey; }

  // Appends the item to the list (Belegt 1); 0 when memory runs out.
  int AddPosten(CDtausPosten& item);
  CRecordList& GetPosten() { return m_Posten; }
  int GetPostenCount() const { return m_Posten.GetCount(); }
  // Copies payment i out of the list; 0 (out unchanged) for an index below 0 or
  // not below the count.
  int GetPosten(int i, CDtausPosten& out);
  // Sets the payment's Dnr to i and writes it into the list in place of payment
  // i; 0 (nothing written) for an index below 0 or not below the count.
  int SetPosten(int i, CDtausPosten& payment);

  // Builds the file and replaces the file at the path with it whole; 1 on success.
  // 0 when the content cannot be built (see WriteDtaus) or the file cannot be
  // written; the old file then stays as it was.
  int Write(const std::string& path);
  // Builds the file's bytes. 0 (out empty) when an item cannot be read from the list
  // or would not be written as it stands: an amount of 0 or less, a bank code of more
  // than 8 or an account number of more than 10 digits (the own account's too), or an
  // amount sum too long for its field; a German message names the item then.
  int WriteDtaus(std::string& out);

  // The control sums of the E record: amount digits (13 places), account numbers
  // and bank codes (17 places each), padded with zeros. Empty when an item cannot
  // be read.
  std::string SumAmounts();
  std::string SumAccounts();
  std::string SumBankCodes();

  CDatum Datum;       // file date
  CBankKonto Konto;   // the originator's own account

 private:
  bool IsEuro() const;
  std::string TextKeyForItems() const;

  CRecordList m_Posten;
  std::string m_Currency;
  std::string m_TextKey;
};
