#pragma once

#include "Shared/Localization/L10nCore.h"

// The cloud uploads window.
// Defined in Tables/CloudTable.cpp, the "Cloud" strings table.
namespace L10n::PreferencesCloudHistory {
QString windowTitle();
QString statusAll();
QString statusActive();
QString statusExpired();
QString newestFirst();
QString oldestFirst();
QString largestFirst();
QString smallestFirst();
QString clearAllTitle();
QString deleteFromCloudAndClear();
QString clearHistoryOnly();
QString clearAllMessage();
QString searchUploads();
QString filters();
QString clearAllHistory();
QString provider();
QString expireTime();
QString sortBy();
QString resetFilters();
QString dismiss();
QString noUploadsYet();
QString noResultsFound();
QString expired();
// The count is written with the locale's digit grouping; one upload takes the singular.
QString uploadsCount(qint64 count);
QString failedToDelete(const QString& fileName, const QString& reason);
QString someFilesCouldNotBeDeleted(const QString& reason);
QString clearHistoryFailed();
} // namespace L10n::PreferencesCloudHistory
