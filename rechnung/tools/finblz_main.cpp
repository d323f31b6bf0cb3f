// finblz_convert: writes the program folder's bank directory "finblz.dat" from
// the German bank list of the Debian package libaqbanking-data.
//
//   finblz_convert [source [target]]
//
// source defaults to /usr/share/aqbanking/bankinfo/de/banks.data, target to
// "finblz.dat" in the current folder (run it in the program folder).
#include <cstdio>
#include <string>

#include "fin_directory.h"

int main(int argc, char** argv) {
  if (argc > 3) {
    std::fprintf(stderr, "Aufruf: finblz_convert [Bankenliste [Zieldatei]]\n");
    return 2;
  }
  const std::string source = argc > 1 ? argv[1] : "/usr/share/aqbanking/bankinfo/de/banks.data";
  const std::string target = argc > 2 ? argv[2] : "finblz.dat";
  int count = 0;
  std::string error;
  if (!ConvertFinDirectory(source, target, &count, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%d Banken mit PIN/TAN-Zugang nach %s geschrieben.\n", count, target.c_str());
  return 0;
}
