#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudUsageInfo.h"
#include "Services/Cloud/VuroCloudUsage.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the cloud pane's usage displays show, worked out from the usage service's values: the
// hosted usage section, the own storage's statistics and the rows of the saved setup. Plain
// values, so the views only draw them.

// One figure: a symbol, a caption and the formatted value.
struct CloudStatCardContent {
    QString icon;
    QString label;
    QString value;
    bool operator==(const CloudStatCardContent&) const = default;
};

// The fetch time (none: no time text) and whether the refresh button shows its spinner.
struct CloudUsageFooterContent {
    std::optional<QDateTime> fetchedAt;
    bool isLoading = false;
    bool operator==(const CloudUsageFooterContent&) const = default;
};

// An orange message with its symbol; sizes in points.
struct CloudUsageWarningContent {
    QString message;
    int symbolSize = 11;
    int textSize = 11;
    int paddingAbove = 0;
    int paddingBelow = 0;
    bool operator==(const CloudUsageWarningContent&) const = default;
};

// The hosted usage section: with figures the storage line, its bar and three cards; else
// perhaps the loading row; then the warning and the footer when there is something to tell.
struct HostedUsageContent {
    struct Storage {
        QString usedOfQuota;  // "1.5 MiB of 2 GiB"
        double value = 0;     // the used bytes, at most the quota
        double total = 1;     // the quota, at least 1
        bool operator==(const Storage&) const = default;
    };
    std::optional<Storage> storage;
    QList<CloudStatCardContent> cards;
    bool loadingRow = false;
    std::optional<CloudUsageWarningContent> warning;
    std::optional<CloudUsageFooterContent> footer;
};

HostedUsageContent hostedUsageContent(const std::optional<VuroCloudUsage>& usage, bool isLoading,
                                      const std::optional<QString>& error, const std::optional<QDateTime>& fetchedAt);

// The own storage's statistics: one of three layouts.
struct CloudStatsContent {
    enum class Layout { loading, failedWithoutFigures, figures };
    Layout layout = Layout::figures;
    QList<CloudStatCardContent> cards;  // none while loading
    // failedWithoutFigures: above the cards; figures: under the footer (stale figures).
    std::optional<CloudUsageWarningContent> warning;
    std::optional<CloudUsageFooterContent> footer;  // figures only
};

CloudStatsContent cloudStatsContent(const std::optional<CloudUsageInfo>& usage, bool isLoading,
                                    const std::optional<QString>& error, const QString& estimatedMonthlyCost);

// A read-only row of the saved setup.
struct CloudSummaryRow {
    QString icon;
    QString title;
    QString description;
    bool operator==(const CloudSummaryRow&) const = default;
};

// Google Drive: the folder and the authorisation; the others: provider and bucket, access key,
// region (S3 only), endpoint, expiry and custom domain, each shown only when it has a value.
// Secrets never appear: the masked texts are given.
// With a count of the storage (`usage`) that found no auto-delete rule, an expiry other than
// permanent says that it is not active.
QList<CloudSummaryRow> cloudSummaryRows(const CloudConfiguration& config, const QString& maskedAccessKey,
                                        const QString& maskedEndpoint, const std::optional<CloudUsageInfo>& usage = std::nullopt);
// Everything but a Google Drive setup shows the statistics, also when none is cached.
bool showsCloudStatistics(const std::optional<CloudConfiguration>& config);

// "None" without days, else "30d expire".
QString lifecycleShortLabel(std::optional<qint64> days);
// Binary (1024-based) byte figures of the hosted usage, zero in digits.
QString hostedByteCountText(qint64 bytes);
// The time between the two moments in at most two units ("12 sec", "3 min, 5 sec", "2 hr, 1 min",
// "4 days, 3 hr"); a moment after `now` counts as none.
QString elapsedTimeText(const QDateTime& since, const QDateTime& now);
// "Updated 3 min, 5 sec ago".
QString usageUpdatedText(const QDateTime& fetchedAt, const QDateTime& now);
// The five expiries the hosted service offers, shortest first.
QList<CloudExpireTime> hostedExpireChoices();
