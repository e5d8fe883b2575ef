#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudUsageInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class CancellationToken;
class Clock;
class DiagnosticLogger;
class URLSessionProtocol;

// Measures the user's own S3-compatible bucket: pages through a ListObjectsV2 listing of the
// upload prefix (1000 keys a page, one page after another), sums the object sizes, then reads the
// bucket's lifecycle configuration for the days of the auto-expire rule. Requests are path-style
// GETs signed with AWS Signature Version 4 (service "s3", empty-body hash) and sent through the
// session given.
//
// GUI thread: the requests are asynchronous and each page is parsed as it arrives, keeping only
// the running totals. `done` runs once, on the GUI thread, on a later turn of the event loop than
// the call; not at all once the worker is destroyed.
class CloudUsageWorker {
public:
    using Completion = std::function<void(std::expected<CloudUsageInfo, CloudError>)>;

    static inline const QString uploadPrefix = QStringLiteral("didorazozavoru/");
    static constexpr int pageSize = 1000;
    // The auto-expire rule's id as written now, and as older versions wrote it.
    static inline const QStringList autoExpireRuleIds{QStringLiteral("didorazozavoru-auto-expire"),
                                                      QStringLiteral("vuroscreenshot-auto-expire")};

    // Where the requests go: scheme and host (and port), no trailing slash; the signing region.
    struct RequestContext {
        QString endpoint;
        QString region;
        bool operator==(const RequestContext&) const = default;
    };

    // The totals of one listing page.
    struct ListingPage {
        qint64 totalSize = 0;
        qint64 objectCount = 0;
        std::optional<QString> nextContinuationToken;
    };

    CloudUsageWorker(URLSessionProtocol& session, DiagnosticLogger& log, Clock& clock);
    ~CloudUsageWorker();

    // Totals of the objects under the prefix and the rule's days (none when the lifecycle read
    // fails or finds no rule), stamped with the clock's time when done. A listing refused with a
    // status other than 404 fails with uploadFailed and a message for the user; 404 counts as an
    // empty prefix. Transport failures end it as networkError (cancelled when `cancellation`
    // was cancelled, which aborts the request in flight).
    void fetchUsage(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                    std::shared_ptr<CancellationToken> cancellation, Completion done);

    // S3: the trimmed region or "us-east-1"; R2: "auto"; the others: empty.
    static QString signingRegion(const CloudConfiguration& config);
    // The signing region and the configured endpoint, else the AWS regional endpoint.
    static RequestContext makeRequestContext(const CloudConfiguration& config);
    // "https://" in front unless an http or https scheme is written (in any case); trailing
    // slashes removed.
    static QString normalizeEndpoint(const QString& endpoint);
    // The text the usage card shows for a refused listing.
    static QString usageErrorMessage(int statusCode, const QByteArray& body, CloudProviderType providerType);
    // One ListObjectsV2 page: each "Size" that is a decimal integer counts; a non-empty
    // "NextContinuationToken" is the next page's. A malformed document gives what came before the
    // fault.
    static ListingPage parseListObjectsV2(const QByteArray& xml);
    // The days of the last auto-expire rule (either id) that has a "Days" element.
    static std::optional<qint64> parseAutoExpireDays(const QByteArray& xml);

private:
    struct Measurement;

    URLSessionProtocol& m_session;
    DiagnosticLogger& m_log;
    Clock& m_clock;
    // Completions are posted through it, so none arrives after the worker is gone.
    std::unique_ptr<QObject> m_context;
};
