// Shared helpers of the business records.
#include "data/record_fields.h"

#include <cstring>
#include <limits>

#include "core/field_list.h"
#include "platform/codec.h"

// Presents raw record bytes as editable text, scales whole quantities and names array elements; in
// DescribeBytes the edited text is cut to n - 1 bytes so that a zero still ends the area, and
// bytes behind that text are cleared.
void DescribeBytes(CFieldList& list, const std::string& name, unsigned char* bytes, int n) {
  const char* p = reinterpret_cast<const char*>(bytes);
  std::string text = plat::FromCp1252(std::string(p, strnlen(p, static_cast<std::size_t>(n))));
  list.FieldString(name, text, n);
  if (list.GetMode() != CFieldList::kFromText) return;
  const std::string stored = plat::ToCp1252Cut(text, static_cast<std::size_t>(n - 1));
  std::memset(bytes, 0, static_cast<std::size_t>(n));
  std::memcpy(bytes, stored.data(), stored.size());
}

std::int32_t WholeToHundredths(std::int32_t whole) {
  // The product needs 64 bits: 30000000 becomes 3000000000, which is then held at 2147483647.
  const std::int64_t v = static_cast<std::int64_t>(whole) * 100;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v > kMax ? kMax : (v < kMin ? kMin : v));
}

std::string IndexedName(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
