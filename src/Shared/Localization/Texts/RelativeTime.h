#pragma once

#include "Shared/Localization/L10nCore.h"

// How far a moment lies from now in one whole unit, past ("%n minutes ago") or ahead ("in %n
// minutes"), with the unit spelled out or, in the Short forms, abbreviated.
// Defined in Tables/CommonTable.cpp, the "Common" strings table.
namespace L10n::RelativeTime {
QString yearsAgo(int count);
QString inYears(int count);
QString yearsAgoShort(int count);
QString inYearsShort(int count);
QString monthsAgo(int count);
QString inMonths(int count);
QString monthsAgoShort(int count);
QString inMonthsShort(int count);
QString weeksAgo(int count);
QString inWeeks(int count);
QString weeksAgoShort(int count);
QString inWeeksShort(int count);
QString daysAgo(int count);
QString inDays(int count);
QString daysAgoShort(int count);
QString inDaysShort(int count);
QString hoursAgo(int count);
QString inHours(int count);
QString hoursAgoShort(int count);
QString inHoursShort(int count);
QString minutesAgo(int count);
QString inMinutes(int count);
QString minutesAgoShort(int count);
QString inMinutesShort(int count);
QString secondsAgo(int count);
QString inSeconds(int count);
QString secondsAgoShort(int count);
QString inSecondsShort(int count);
} // namespace L10n::RelativeTime
