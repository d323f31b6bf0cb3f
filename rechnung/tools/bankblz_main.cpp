// bankblz_convert: writes the program folder's bank-code directory from the
// Bundesbank bank-code file.
//
//   bankblz_convert [source [target]]
//
// source defaults to the newest /usr/share/ktoblzcheck/blz_*.txt, target to
// "bankblz.dat" in the current folder (run it in the program folder).
#include <cstdio>
#include <filesystem>
#include <string>

#include "bank_directory.h"

namespace {

const char* const kBankFolder = "/usr/share/ktoblzcheck";

// The newest blz_*.txt by name (the names carry the date); empty when none.
std::string NewestBankFile() {
  std::string newest;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(kBankFolder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("blz_") && name.ends_with(".txt") && e.path().string() > newest) newest = e.path().string();
  }
  return newest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 3) {
    std::fprintf(stderr, "Aufruf: bankblz_convert [Bundesbank-Datei [Zieldatei]]\n");
    return 2;
  }
  const std::string source = argc > 1 ? argv[1] : NewestBankFile();
  const std::string target = argc > 2 ? argv[2] : "bankblz.dat";
  if (source.empty()) {
    std::fprintf(stderr, "Keine Bankleitzahlendatei blz_*.txt in %s gefunden.\n", kBankFolder);
    return 1;
  }
  int count = 0;
  std::string error;
  if (!ConvertBankDirectory(source, target, &count, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%d Bankleitzahlen nach %s geschrieben.\n", count, target.c_str());
  return 0;
}
