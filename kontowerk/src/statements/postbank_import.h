// Reader of the statement export of Postbank's online banking ("pb_giro*.txt"):
// a bank code line, an account line, a balance line, a header line with the
// column names and one tab-separated line per booking.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "statements/mt940_entry.h"

class CPostbankImport {
 public:
  // Reads the file at path; 0 when it cannot be read. With checkOnly set it
  // returns 0 once the file is open and parses nothing; otherwise it parses and
  // returns 1 (a file without the expected lines gives no entries). The entries
  // of an earlier read are dropped first. A file that is no regular file or
  // larger than 8 MB is not read: its message is shown and Refused is true.
  int ReadFile(const std::string& path, int checkOnly);
  bool Refused() const { return refused_; }
  // Parses the bytes (Windows-1252) of an export.
  void Parse(std::string_view bytes);

  const std::vector<CMt940Entry>& GetEntries() const { return entries_; }
  int GetCount() const { return static_cast<int>(entries_.size()); }
  // The "Aktueller Kontostand" of the file in cents.
  std::int32_t GetBalance() const { return balance_; }

 private:
  std::vector<CMt940Entry> entries_;
  std::int32_t balance_ = 0;
  bool refused_ = false;
};
