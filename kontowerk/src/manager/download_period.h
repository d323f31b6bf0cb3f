// The first day a statement refresh asks for.
#pragma once

#include "core/datum.h"

// auszuege_ab, or today when it is unset or after today; never earlier than the
// first day of the month two months before today's.
CDatum DownloadStart(const CDatum& auszuege_ab, const CDatum& today);
