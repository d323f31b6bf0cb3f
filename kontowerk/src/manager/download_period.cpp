// The first day of a statement refresh. The limit is built on the first of the
// month, so that the month step never meets a day the earlier month lacks.
#include "manager/download_period.h"

CDatum DownloadStart(const CDatum& auszuege_ab, const CDatum& today) {
  CDatum start = auszuege_ab;
  if (!start.IsSet() || start.IsAfter(today)) start = today;
  int month = today.GetMonth() - 2;
  int year = today.GetYear();
  if (month < 1) {
    month += 12;
    --year;
  }
  const CDatum limit(1, month, year);
  if (limit.IsAfter(start)) start = limit;
  return start;
}
