// Documents read without their lines in a scan: every field but the lines, and
// nothing ever written back, even where a scan repairs a record.
#include "data/rechnung_kopf.h"

#include <string>
#include <tuple>
#include <vector>

#include "business_env.h"
#include "platform/file.h"

namespace {

CRechnung Dokument(std::int32_t nummer, std::int32_t kunde, const CDatum& date, const std::string& line) {
  CRechnung r;
  r.Extern = nummer;
  r.iKundennummer = kunde;
  r.Date = date;
  r.Bezahlt = 100 * nummer;
  r.Mahnstufe = 1;
  r.MwSt[1] = 1900;
  r.Posten[0].Typ = CRechnungPosten::kArtikel;
  r.Posten[0].Name = line;
  r.Posten[0].Preis = 995;
  return r;
}

TEST_F(BusinessTest, HeaderReadTakesEverythingButTheLines) {
  for (std::int32_t n : {1, 2}) {
    CRechnung r = Dokument(n, 10 + n, CDatum(n, 12, 2026), "Zeile " + std::to_string(n));
    ASSERT_EQ(r.Append(), 1);
  }
  CRechnungKopf r;
  using Row = std::tuple<std::int32_t, std::int32_t, int, std::int32_t, int, std::int32_t, std::string>;
  std::vector<Row> seen;
  while (r.ReadNext(nullptr, 0))
    seen.emplace_back(r.Extern, r.iKundennummer, r.Date.GetDay(), r.Bezahlt, r.Mahnstufe, r.MwSt[1], r.Posten[0].Name);
  EXPECT_EQ(seen, (std::vector<Row>{{1, 11, 1, 100, 1, 1900, ""}, {2, 12, 2, 200, 1, 1900, ""}}));
  EXPECT_EQ(r.IsValid(), 0);  // it cannot be saved
}

// A document in use whose number is out of range is repaired and written back
// by a scan; read without its lines it must stay as it is in the file.
TEST_F(BusinessTest, HeaderReadNeverWritesBack) {
  CRechnung r = Dokument(1, 5, CDatum(1, 12, 2026), "Beratung");
  r.Belegt = 1;
  std::vector<unsigned char> bytes = Stored(r);
  PutI32(bytes, 5, 5000000);  // Extern beyond 999999
  {
    plat::File f;
    f.Open(g_RechnungDatei.GetPath(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    f.Write(bytes.data(), bytes.size());
  }
  CRechnungKopf kopf;
  int read = 0;
  while (kopf.ReadNext(nullptr, 0)) ++read;
  EXPECT_EQ(read, 1);
  EXPECT_EQ(kopf.iKundennummer, 5);
  plat::File f;
  f.Open(g_RechnungDatei.GetPath(), plat::File::Access::Read);
  std::vector<unsigned char> now(bytes.size());
  ASSERT_EQ(f.Read(now.data(), now.size()), bytes.size());
  EXPECT_EQ(now, bytes);
}

}  // namespace
