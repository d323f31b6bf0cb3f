// The developer import: articles and customers from tab-separated text files
// (Windows-1252) with a heading line. Each file is opened before anything is
// deleted.
#include <cmath>
#include <string>

#include "core/refused_file.h"
#include "core/split_string.h"
#include "core/text_lines.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "platform/bounded_read.h"
#include "platform/codec.h"
#include "views/admin/admin_model.h"

namespace {

// A list of 16 MB holds some 100,000 articles or customers.
constexpr std::size_t kFileLimit = std::size_t{16} << 20;

// The lines after the heading line. When the file cannot be read, the text of
// why (naming the file) and false.
bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* why) {
  std::string bytes;
  const plat::ReadOutcome read = plat::ReadFileWithin(path, kFileLimit, &bytes);
  if (!read.ok()) {
    *why = IsRefusal(read.fault) ? RefusedFileText(path, read.fault, kFileLimit)
                                 : "Die Datei \"" + path + "\" konnte nicht geöffnet werden.";
    return false;
  }
  // The lines are views into bytes, so bytes must live until FromCp1252 has made its own strings
  // below.
  const std::vector<std::string_view> all = TextLines(bytes);
  // Index 0 is the heading line. A file with no more than that succeeds without adding a line.
  // Lines are appended, so the caller must pass an empty vector.
  for (std::size_t i = 1; i < all.size(); ++i) lines.push_back(plat::FromCp1252(all[i]));
  return true;
}

// Cents of a price column with a decimal comma.
std::int32_t PriceCents(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  // The added half rounds a positive price before the cast cuts off the fraction: "19,99" gives
  // about 1998.9999 + 0.5 and becomes 1999, not 1998. Text without a number gives 0.5 and so 0.
  const double x = std::atof(text.c_str()) * 100.0 + 0.5;
  // Casting a double outside the range of int32 is undefined, so the limit of 2e9 stays below
  // 2,147,483,647. The 0 returned here counts as "no price" for the caller.
  if (!std::isfinite(x) || std::fabs(x) > 2e9) return 0;
  return static_cast<std::int32_t>(x);
}

void ImportArtikel(const std::vector<std::string>& lines) {
  CArtikel artikel;
  // Emptying the table first lets the new records take the slots from 0 upwards; Dnr is the slot,
  // Nummer the same count starting at 1.
  artikel.DeleteAll();
  int count = 0;
  for (const std::string& line : lines) {
    const CSplitString col(line, '\t');
    // One object serves for all lines, so Clear keeps values of the previous article out of this
    // one.
    artikel.Clear();
    artikel.Belegt = 1;
    artikel.Dnr = count;
    artikel.Nummer = count + 1;
    artikel.Mwst = 2;
    artikel.SetName(col.GetAt(3));
    artikel.Artikelnummer = plat::CutChars(col.GetAt(0), 19);
    artikel.Preis[0] = 0;
    // The first of the three columns with a price other than zero wins: "0,00", "" and "7,50" give
    // 750. If none has one, the price stays 0.
    for (int c : {14, 15, 16})
      if (const std::int32_t cents = PriceCents(col.GetAt(c)); cents != 0) {
        artikel.Preis[0] = cents;
        break;
      }
    artikel.Save();
    ++count;
  }
}

std::string Cut39(const std::string& s) { return plat::CutChars(s, 39); }

void ImportKunden(const std::vector<std::string>& lines) {
  CAdresse kunde;
  kunde.DeleteAll();
  int count = 0;
  for (const std::string& line : lines) {
    const CSplitString col(line, '\t');
    kunde.Clear();
    kunde.Belegt = 1;
    kunde.Dnr = count;
    kunde.Nummer = count + 1;
    kunde.Kundennummer = plat::CutChars(col.GetAt(0), 19);
    // 0 stands for "Herr", 1 for "Frau" and 2 for anything else, including an empty column.
    kunde.Anrede = plat::EqualsNoCase(col.GetAt(5), "Herr") ? 0 : plat::EqualsNoCase(col.GetAt(5), "Frau") ? 1 : 2;
    std::string name = col.GetAt(8);
    // Only a person gets column 9 in front of the name; for Anrede 2 that column is ignored.
    if (kunde.Anrede != 2 && !col.GetAt(9).empty()) name = col.GetAt(9) + " " + name;
    kunde.SetName(name);
    kunde.Name2 = Cut39(col.GetAt(6));
    kunde.Strasse = Cut39(col.GetAt(12));
    const bool austria = plat::EqualsNoCase(col.GetAt(14), "A");
    if (austria) kunde.Land = 1;
    // With "A" in column 14, "1010" and "Wien" become "A-1010 Wien"; other countries get no
    // prefix.
    kunde.Stadt = Cut39((austria ? "A-" : "") + col.GetAt(15) + " " + col.GetAt(16));
    const std::string tel = col.GetAt(17);
    // "030" and "12345" become "030-12345"; without the first part the dash is left out too.
    kunde.kontakt[0] = Cut39(tel + (tel.empty() ? "" : "-") + col.GetAt(18));
    kunde.kontakt[1] = Cut39(col.GetAt(19));
    kunde.kontakt[2] = Cut39(col.GetAt(20));
    kunde.kontakt[4] = Cut39(col.GetAt(21));
    kunde.kontakt[5] = Cut39(col.GetAt(22));
    kunde.Save();
    ++count;
  }
}

}  // namespace

// Runs in two independent steps, so articles already imported stay when the customer file cannot
// be read. The file names are appended directly, which is why folder must end with "/", as
// AdminImportFolder ensures.
void CAdminModel::DeveloperImport(const std::string& folder) {
  std::vector<std::string> lines;
  std::string why;
  if (!ReadLines(folder + "Artikel.txt", lines, &why)) {
    Inform(why + " Es wurde nichts importiert.");
    return;
  }
  ImportArtikel(lines);
  Inform("Artikel importiert");
  // ReadLines appends, so without this the article lines would be imported as customers.
  lines.clear();
  if (!ReadLines(folder + "kunden.txt", lines, &why)) {
    Inform(why + " Die Kunden bleiben unverändert.");
    return;
  }
  ImportKunden(lines);
  Inform("Kunden importiert");
  Fill();
}
