#pragma once

#include <QLoggingCategory>

// The system log of the usage service, its cache and its bucket listing.
Q_DECLARE_LOGGING_CATEGORY(lcCloudUsage)
