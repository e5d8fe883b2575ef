#include "Services/Cloud/CloudUsageWorker.h"

#include "Platform/Core/Clock.h"
#include "Services/Cloud/AWSV4Signer.h"
#include "Services/Cloud/CloudUsageLog.h"
#include "Services/Cloud/S3ErrorReply.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/CancellationToken.h"
#include "Services/Network/URLSessionProtocol.h"
#include "Shared/Localization/Texts/CloudUsage.h"

#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Optional sign and digits only, within the signed 64-bit range.
std::optional<qint64> decimalInteger(const QString& text)
{
    static const QRegularExpression decimal(u"^[+-]?[0-9]+$"_s);
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Drives an element-start / text / element-end handler over a document, comparing element names
// as written (no namespace processing). Stops quietly at a fault in the document.
template <class Start, class End>
void walkXml(const QByteArray& xml, Start onStart, End onEnd)
{
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            text.clear();
            onStart(reader.qualifiedName());
            break;
        case QXmlStreamReader::Characters: text += reader.text(); break;
        case QXmlStreamReader::EndElement: onEnd(reader.qualifiedName(), text.trimmed()); break;
        default: break;
        }
    }
}

// The body as UTF-8 text; empty when it is not valid UTF-8.
QString bodyText(const QByteArray& body)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(body);
    return decoder.hasError() ? QString() : text;
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

// One measurement in flight: the request context, the keys and the running totals. Kept alive by
// the session's callbacks.
struct CloudUsageWorker::Measurement : std::enable_shared_from_this<Measurement> {
    URLSessionProtocol& session;
    DiagnosticLogger& log;
    Clock& clock;
    QPointer<QObject> context;
    CloudConfiguration config;
    QString accessKey;
    QString secretKey;
    RequestContext target;
    std::shared_ptr<CancellationToken> cancellation;
    Completion done;
    qint64 totalBytes = 0;
    qint64 objectCount = 0;

    Measurement(CloudUsageWorker& worker, CloudConfiguration config, QString accessKey, QString secretKey,
                std::shared_ptr<CancellationToken> cancellation, Completion done)
        : session(worker.m_session), log(worker.m_log), clock(worker.m_clock), context(worker.m_context.get()),
          config(std::move(config)), accessKey(std::move(accessKey)), secretKey(std::move(secretKey)),
          target(makeRequestContext(this->config)), cancellation(std::move(cancellation)), done(std::move(done))
    {
    }

    QString bucketURL() const { return target.endpoint + u'/' + config.bucket; }

    // A signed GET of `url`; signingFailed when it does not form a URL with a host.
    std::expected<URLRequest, CloudError> signedGet(const QString& url) const
    {
        URLRequest request;
        request.request.setUrl(QUrl(url));
        request.method = "GET";
        request.cancellation = cancellation;
        return AWSV4Signer::sign(request, accessKey, secretKey, target.region, u"s3"_s, AWSV4Signer::sha256Hex(QString()));
    }

    void listPage(const std::optional<QString>& continuationToken)
    {
        QString url = bucketURL() + u"?list-type=2&prefix="_s + uploadPrefix + u"&max-keys="_s + QString::number(pageSize);
        // Every byte outside the unreserved characters escaped: a raw "+" would read as a space.
        if (continuationToken)
            url += u"&continuation-token="_s + QString::fromLatin1(AWSV4Signer::uriEncode(continuationToken->toUtf8()));
        auto request = signedGet(url);
        if (!request)
            return finish(std::unexpected(request.error()));
        session.data(*request, [self = shared_from_this()](URLSessionProtocol::Result result) { self->listed(result); });
    }

    void listed(const URLSessionProtocol::Result& result)
    {
        if (!result)
            return finish(std::unexpected(CloudError::networkError(result.error())));
        const URLResponse& response = *result;
        if (isSuccess(response.statusCode)) {
            const ListingPage page = parseListObjectsV2(response.body);
            totalBytes += page.totalSize;
            objectCount += page.objectCount;
            if (page.nextContinuationToken)
                return listPage(page.nextContinuationToken);
            return readLifecycle();
        }
        if (response.statusCode == 404) {
            qCCritical(lcCloudUsage, "ListObjectsV2 returned 404 (prefix may not exist yet); treating as empty");
            totalBytes = 0;
            objectCount = 0;
            return readLifecycle();
        }
        const QString provider = toRaw(config.providerType).toString();
        qCCritical(lcCloudUsage, "ListObjectsV2 failed: status=%d, provider=%s, region=%s, endpoint=<private>, body=<private>",
                   response.statusCode, qUtf8Printable(provider), qUtf8Printable(target.region));
        log.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud, u"Cloud usage ListObjects request failed"_s,
                {{u"provider"_s, provider}, {u"status"_s, response.statusCode}, {u"responseBytes"_s, response.body.size()}});
        finish(std::unexpected(CloudError::uploadFailed(
            response.statusCode, usageErrorMessage(response.statusCode, response.body, config.providerType))));
    }

    // A failed read means no rule days; only a cancellation ends the measurement.
    void readLifecycle()
    {
        auto request = signedGet(bucketURL() + u"?lifecycle"_s);
        if (!request)
            return finishWithDays(std::nullopt);
        session.data(*request, [self = shared_from_this()](URLSessionProtocol::Result result) {
            if (!result && result.error().code == URLSessionError::Code::cancelled)
                return self->finish(std::unexpected(CloudError::networkError(result.error())));
            if (!result || !isSuccess(result->statusCode))
                return self->finishWithDays(std::nullopt);
            self->finishWithDays(parseAutoExpireDays(result->body));
        });
    }

    void finishWithDays(std::optional<qint64> days)
    {
        finish(CloudUsageInfo{config.providerType, totalBytes, objectCount, days, clock.now()});
    }

    void finish(std::expected<CloudUsageInfo, CloudError> result)
    {
        if (!context)
            return;
        QMetaObject::invokeMethod(
            context, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
    }
};

CloudUsageWorker::CloudUsageWorker(URLSessionProtocol& session, DiagnosticLogger& log, Clock& clock)
    : m_session(session), m_log(log), m_clock(clock), m_context(std::make_unique<QObject>())
{
}

CloudUsageWorker::~CloudUsageWorker() = default;

void CloudUsageWorker::fetchUsage(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                                  std::shared_ptr<CancellationToken> cancellation, Completion done)
{
    std::make_shared<Measurement>(*this, config, accessKey, secretKey, std::move(cancellation), std::move(done))
        ->listPage(std::nullopt);
}

QString CloudUsageWorker::signingRegion(const CloudConfiguration& config)
{
    switch (config.providerType) {
    case CloudProviderType::awsS3: {
        const QString region = config.region.trimmed();
        return region.isEmpty() ? u"us-east-1"_s : region;
    }
    case CloudProviderType::cloudflareR2: return u"auto"_s;
    case CloudProviderType::googleDrive:
    case CloudProviderType::vuroCloud: break;
    }
    return {};
}

CloudUsageWorker::RequestContext CloudUsageWorker::makeRequestContext(const CloudConfiguration& config)
{
    const QString region = signingRegion(config);
    const QString endpoint = config.endpoint.value_or(QString()).trimmed();
    return {endpoint.isEmpty() ? u"https://s3.%1.amazonaws.com"_s.arg(region) : normalizeEndpoint(endpoint), region};
}

QString CloudUsageWorker::normalizeEndpoint(const QString& endpoint)
{
    const QString lower = endpoint.toLower();
    QString normalized = lower.startsWith(u"http://"_s) || lower.startsWith(u"https://"_s) ? endpoint : u"https://"_s + endpoint;
    while (normalized.endsWith(u'/'))
        normalized.chop(1);
    return normalized;
}

QString CloudUsageWorker::usageErrorMessage(int statusCode, const QByteArray& body, CloudProviderType providerType)
{
    const QString text = bodyText(body);
    const QString lower = text.toLower();
    if (statusCode == 403 || lower.contains(u"accessdenied"_s))
        return L10n::CloudUsage::missingBucketListPermission();
    if (statusCode == 401 || lower.contains(u"signature"_s) || lower.contains(u"unauthorized"_s))
        return providerType == CloudProviderType::cloudflareR2 ? L10n::CloudUsage::unauthorizedR2()
                                                               : L10n::CloudUsage::unauthorizedGeneric();
    return L10n::CloudUsage::listObjectsFailed(S3ErrorReply::userMessage(body, text));
}

CloudUsageWorker::ListingPage CloudUsageWorker::parseListObjectsV2(const QByteArray& xml)
{
    ListingPage page;
    walkXml(xml, [](QStringView) {}, [&](QStringView name, const QString& text) {
        if (name == u"Size") {
            if (const std::optional<qint64> size = decimalInteger(text)) {
                page.totalSize += *size;
                page.objectCount += 1;
            }
        } else if (name == u"NextContinuationToken" && !text.isEmpty()) {
            page.nextContinuationToken = text;
        }
    });
    return page;
}

std::optional<qint64> CloudUsageWorker::parseAutoExpireDays(const QByteArray& xml)
{
    bool insideRule = false;
    QString ruleId;
    std::optional<qint64> ruleDays, found;
    walkXml(
        xml,
        [&](QStringView name) {
            if (name == u"Rule") {
                insideRule = true;
                ruleId.clear();
                ruleDays.reset();
            }
        },
        [&](QStringView name, const QString& text) {
            if (!insideRule)
                return;
            if (name == u"ID") {
                ruleId = text;
            } else if (name == u"Days") {
                ruleDays = decimalInteger(text);
            } else if (name == u"Rule") {
                if (autoExpireRuleIds.contains(ruleId) && ruleDays)
                    found = ruleDays;
                insideRule = false;
            }
        });
    return found;
}
