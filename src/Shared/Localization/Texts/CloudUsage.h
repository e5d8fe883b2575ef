#pragma once

#include "Shared/Localization/L10nCore.h"

// The usage sections of the cloud settings and the usage statistics.
// Defined in Tables/CloudTable.cpp, the "Cloud" strings table.
namespace L10n::CloudUsage {
QString loadingStats();
QString storage();
QString objects();
QString lifecycle();
QString estimatedCostPerMonth();
QString updatedPrefix();
QString agoSuffix();
// The time since the last fetch, in whole units ("12 sec"), and two of them joined ("3 min, 5 sec").
QString elapsedSeconds(int count);
QString elapsedMinutes(int count);
QString elapsedHours(int count);
QString elapsedDays(int count);
QString elapsedTwoUnits(const QString& larger, const QString& smaller);
QString cloudStatus();
QString none();
QString freeTier();
QString notConfigured();
QString couldntRefreshShowingCached();
QString missingBucketListPermission();
QString unauthorizedR2();
QString unauthorizedGeneric();
QString vuroCloudSection();
QString files();
QString uploadsToday();
QString maxFileSize();
QString plan();
QString storageUsedOfQuota(const QString& used, const QString& quota);
QString daysExpire(qint64 days);
QString listObjectsFailed(const QString& response);
} // namespace L10n::CloudUsage
