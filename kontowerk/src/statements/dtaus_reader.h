// Reading DTAUS payment files that another program wrote into the payment-file
// object of the writer: the own account from the A record, one payment per C
// record, the document reference "AP..." that this system's writer puts at the
// head of each purpose, and kind, date and time from the file name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/datum.h"
#include "core/dtaus_datei.h"
#include "core/uhrzeit.h"

// What a read file tells beyond the payment-file object: execution time and the
// file kind digit (0..4) from the file name.
struct DtausFileStamp {
  CUhrzeit time;
  int kind = 0;
};

// Reads the DTAUS file at path into file and stamp; 1 when the file was read
// completely and is acceptable. 0 when it cannot be read, is shorter than 512
// bytes, mixes text keys, has a text key other than "04", "05" or "51", or holds
// an amount beyond int32 cents; all but a short read leave file reset. A file
// that is no regular file or larger than 4 MB is not read: its message is shown
// (the platform's standard message box) and file is reset.
int ReadDtausFile(const std::string& path, CDtausDatei& file, DtausFileStamp& stamp);
// As ReadDtausFile over bytes already in memory; name stands for the path.
int ReadDtausBytes(std::string_view name, std::string_view bytes, CDtausDatei& file, DtausFileStamp& stamp);

// "DTAUS_0GTTMMJJJJHHMM" from the first character of the text: kind digit 0..4,
// day, month, year 1990..2100, hour and minute; 0 (nothing set) otherwise.
int ParseDtausFileName(std::string_view text, CDatum& date, CUhrzeit& time, int& kind);

// The document type of a reference letter: A 1, K 2, V 3, B 4, T 5, X 6, P 7,
// any other 0.
int GetDocumentType(char letter);

// The length bytes as a string (a NUL counts as a blank), blanks removed from the
// start and the end as asked.
std::string ExtractField(const char* bytes, std::size_t length, bool trimLeft, bool trimRight);
