#include "Services/Cloud/S3MultipartUploader.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Services/Cloud/AWSV4Signer.h"
#include "Services/Cloud/S3Addressing.h"
#include "Services/Cloud/S3ErrorReply.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "Services/Cloud/S3ServerErrorRetry.h"
#include "Services/Network/CancellationToken.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/Network/URLSessionUploadProgressDelegate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcMultipart, "dezavovuru.S3MultipartUploader")

constexpr int kAttempts = 3;
constexpr double kHighestBeforeCompletion = 0.99;

using Reply = std::expected<URLResponse, CloudError>;
// Sends a signed request; `send` uses the session's data request when none is given.
using Transport = std::function<void(const URLRequest&, std::function<void(URLSessionProtocol::Result)>)>;

// One part's bytes and their payload hash, read on a worker thread.
struct PartBody {
    QByteArray bytes;
    QByteArray hash;
};

struct Part {
    int number;
    QByteArray eTag;  // without its quotes
};

PartBody readPart(std::ifstream& file, qint64 offset, qint64 length)
{
    PartBody part;
    part.bytes.resize(length);
    file.clear();
    if (file.seekg(offset))
        file.read(part.bytes.data(), length);
    part.bytes.resize(qsizetype(std::max<std::streamsize>(file.gcount(), 0)));
    if (!part.bytes.isEmpty())
        part.hash = AWSV4Signer::sha256Hex(QByteArrayView(part.bytes));
    return part;
}

const QByteArray& cachedEmptyPayloadHash()
{
    static const QByteArray hash = AWSV4Signer::sha256Hex(QByteArrayView());
    return hash;
}

// The reply body as text; `otherwise` when it is not UTF-8.
QString bodyText(const QByteArray& body, const QString& otherwise = u"No response body"_s)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(body);
    return decoder.hasError() ? otherwise : text;
}

// The text between the first `open` and the first `close` after it.
std::optional<QString> between(const QString& text, QStringView open, QStringView close)
{
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return std::nullopt;
    const qsizetype end = text.indexOf(close, start + open.size());
    if (end < 0)
        return std::nullopt;
    return text.mid(start + open.size(), end - start - open.size());
}

// S3 error replies carry the access key id, the signature, the key and the upload id: a log line
// shows only their <Code>.
QString loggableBody(const QString& body)
{
    static const QRegularExpression code(uR"(<Code>([A-Za-z0-9.]{1,64})</Code>)"_s);
    const QRegularExpressionMatch match = code.match(body);
    return match.hasMatch() ? match.captured(1) : u"<private>"_s;
}

QString loggable(const CloudError& error)
{
    if (error.code != CloudError::Code::uploadFailed)
        return error.description();
    return u"HTTP %1 — %2"_s.arg(error.statusCode).arg(loggableBody(error.message));
}

CloudError rejected(const QString& operation, int status, const QString& message, const QString& body)
{
    qCCritical(lcMultipart, "%s failed: HTTP %d — %s", qUtf8Printable(operation), status, qUtf8Printable(loggableBody(body)));
    return CloudError::uploadFailed(status, message);
}

// Statuses 200 to 299 pass.
std::expected<void, CloudError> accepted(const URLResponse& reply, const QString& operation)
{
    if (reply.statusCode >= 200 && reply.statusCode <= 299)
        return {};
    return std::unexpected(rejected(operation, reply.statusCode, S3ErrorReply::userMessage(reply.body, u"No response body"_s),
                                    bodyText(reply.body)));
}

// S3 can answer a completion 200 and still fail it, with an <Error> body.
std::optional<CloudError> lateError(const URLResponse& reply)
{
    static const QRegularExpression errorElement(uR"(<Error[\s>])"_s);
    const QString text = bodyText(reply.body);
    if (!errorElement.match(text).hasMatch())
        return std::nullopt;
    const QString code = between(text, u"<Code>", u"</Code>").value_or(QString());
    const QString message = between(text, u"<Message>", u"</Message>").value_or(QString());
    const QString summary = code.isEmpty() || message.isEmpty() ? code + message : code + u": "_s + message;
    return rejected(u"CompleteMultipartUpload"_s, reply.statusCode, summary.isEmpty() ? text : summary, text);
}

// The "ETag" header without its surrounding quotes; none when the reply has no such header.
std::optional<QByteArray> eTagOf(const URLResponse& reply)
{
    for (const auto& [name, value] : reply.headers) {
        if (name.compare("ETag", Qt::CaseInsensitive) != 0)
            continue;
        qsizetype begin = 0, end = value.size();
        while (begin < end && value[begin] == '"')
            ++begin;
        while (end > begin && value[end - 1] == '"')
            --end;
        return value.mid(begin, end - begin);
    }
    return std::nullopt;
}

QByteArray completionBody(std::vector<Part> parts)
{
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.number < b.number; });
    QByteArray body = "<CompleteMultipartUpload>";
    for (const Part& part : parts)
        body += "<Part><PartNumber>" + QByteArray::number(part.number) + "</PartNumber><ETag>\"" + part.eTag + "\"</ETag></Part>";
    return body + "</CompleteMultipartUpload>";
}

CloudError cancelledError()
{
    return CloudError::networkError(URLSessionError{URLSessionError::Code::cancelled, 0, {}});
}

} // namespace

// One upload, step by step on the GUI thread: initiate, read and send each part in turn, complete;
// after initiation every failure goes through the abort. Deleted once its answer has run.
class S3MultipartUploader::Run final : public QObject {
public:
    Run(const S3MultipartUploader& uploader, QString filePath, QString key, QString contentType, CloudExpireTime expireTime,
        CloudProvider::Progress progress, CloudProvider::UploadCompletion done)
        : QObject(uploader.m_runs.get()), m_uploader(uploader), m_token(uploader.m_cancellation),
          m_filePath(std::move(filePath)), m_key(std::move(key)), m_contentType(std::move(contentType)),
          m_expireTime(expireTime), m_progress(std::move(progress)), m_done(std::move(done))
    {
    }
    ~Run() override { endWait(); }

    void start()
    {
        if (!QFileInfo::exists(m_filePath))
            return finish(std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(m_filePath))));
        m_size = QFileInfo(m_filePath).size();
        if (m_size <= 0)
            return finish(std::unexpected(CloudError::uploadFailed(400, u"File is empty"_s)));
        qCInfo(lcMultipart, "Initiating S3 multipart upload for <private> (%lld bytes)", qlonglong(m_size));
        initiate();
    }

private:
    qint64 partSize() const { return m_uploader.m_account.partSize; }
    bool cancelled() const { return m_token && m_token->isCancelled(); }

    // The object's URL: the key is one path below the bucket, whatever it holds.
    URLRequest request(QByteArray method, const QString& query) const
    {
        const Account& account = m_uploader.m_account;
        QUrl url = S3Addressing::objectURL(account.endpoint, account.bucket, m_key);
        url.setQuery(query);
        return S3Addressing::request(url, method);
    }

    QString uploadIdQuery() const { return u"uploadId="_s + m_encodedUploadId; }
    QString storageEndpoint() const { return m_uploader.m_account.endpoint.toString(); }

    // Signs and sends; `answered` gets the reply whatever its status, or the failure.
    void send(URLRequest request, const QByteArray& payloadHash, bool cancellable, std::function<void(Reply)> answered,
              const Transport& transport = {})
    {
        const Account& account = m_uploader.m_account;
        if (cancellable)
            request.cancellation = m_token;
        std::expected<URLRequest, CloudError> signedRequest =
            AWSV4Signer::sign(request, account.accessKey, account.secretKey, account.region, u"s3"_s, payloadHash);
        if (!signedRequest)
            return answered(std::unexpected(signedRequest.error()));
        auto reply = [self = QPointer<Run>(this), answered = std::move(answered)](URLSessionProtocol::Result result) {
            if (!self)
                return;
            if (!result)
                return answered(std::unexpected(CloudError::networkError(result.error())));
            answered(std::move(*result));
        };
        if (transport)
            transport(*signedRequest, std::move(reply));
        else
            m_uploader.m_session.data(*signedRequest, std::move(reply));
    }

    // send(), and again after each of S3ServerErrorRetry's waits while the answer is 500 or 503.
    // Parts have attempts of their own (partFailed).
    void sendRetrying(URLRequest request, const QByteArray& payloadHash, bool cancellable, std::function<void(Reply)> answered,
                      std::size_t retried = 0)
    {
        send(request, payloadHash, cancellable, [this, request, payloadHash, cancellable, answered, retried](Reply reply) mutable {
            if (!reply || !S3ServerErrorRetry::isRetried(reply->statusCode) || retried >= S3ServerErrorRetry::waits.size()
                || (cancellable && cancelled()))
                return answered(std::move(reply));
            const std::chrono::milliseconds wait = S3ServerErrorRetry::waits[retried];
            qCWarning(lcMultipart, "S3 answered HTTP %d; sending again in %lld ms", reply->statusCode, qlonglong(wait.count()));
            m_uploader.m_scheduler.after(wait, [this, request = std::move(request), payloadHash, cancellable, answered = std::move(answered),
                                                retried]() mutable {
                sendRetrying(std::move(request), payloadHash, cancellable, std::move(answered), retried + 1);
            }, this);
        });
    }

    void initiate()
    {
        URLRequest initiation = request("POST", u"uploads"_s);
        initiation.request.setRawHeader("Content-Type", m_contentType.toUtf8());
        if (const std::optional<qint64> seconds = expireSeconds(m_expireTime))
            initiation.request.setRawHeader("Cache-Control", "public, max-age=" + QByteArray::number(*seconds));
        sendRetrying(std::move(initiation), cachedEmptyPayloadHash(), true, [this](Reply reply) {
            if (!reply)
                return finish(std::unexpected(reply.error()));
            if (auto ok = accepted(*reply, u"InitiateMultipartUpload"_s); !ok)
                return finish(std::unexpected(ok.error()));
            const QString text = bodyText(reply->body, {});
            const std::optional<QString> uploadId = between(text, u"<UploadId>", u"</UploadId>");
            if (!uploadId)
                return finish(std::unexpected(CloudError::uploadFailed(500, u"Failed to parse UploadId from response: "_s + text)));
            m_encodedUploadId = QString::fromLatin1(AWSV4Signer::uriEncode(uploadId->toUtf8()));
            m_uploadId = *uploadId;
            m_uploader.m_interrupted.add({storageEndpoint(), m_uploader.m_account.bucket, m_key, m_uploadId, m_uploader.m_clock.now()});
            qCInfo(lcMultipart, "Multipart upload initiated with ID: <private>");
            m_partCount = int((m_size + partSize() - 1) / partSize());
            m_fractions.assign(std::size_t(m_partCount), 0.0);
            m_file = std::make_shared<std::ifstream>(QFile::encodeName(m_filePath).toStdString(), std::ios::binary);
            readNextPart();
        });
    }

    void readNextPart()
    {
        if (cancelled())
            return fail(cancelledError());
        const qint64 offset = qint64(m_parts.size()) * partSize();
        if (!*m_file)
            return partRead(offset, {});
        const qint64 length = std::min(partSize(), m_size - offset);
        (void)QtConcurrent::run([self = QPointer<Run>(this), file = m_file, offset, length] {
            PartBody part = readPart(*file, offset, length);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [self, offset, part = std::move(part)]() mutable {
                    if (self)
                        self->partRead(offset, std::move(part));
                },
                Qt::QueuedConnection);
        });
    }

    void partRead(qint64 offset, PartBody part)
    {
        if (cancelled())
            return fail(cancelledError());
        if (part.bytes.isEmpty())
            return fail(CloudError::uploadFailed(500, u"Failed to read part data at offset %1"_s.arg(offset)));
        m_part = std::move(part);
        m_failedAttempts = 0;
        sendPart();
    }

    void sendPart()
    {
        const int number = int(m_parts.size()) + 1;
        URLRequest upload = request("PUT", u"partNumber=%1&"_s.arg(number) + uploadIdQuery());
        upload.request.setRawHeader("Content-Length", QByteArray::number(m_part.bytes.size()));
        Transport transport;
        if (auto* platform = dynamic_cast<NetworkURLSession*>(&m_uploader.m_session)) {
            // An upload of the part's bytes, whose fraction sent counts as it goes out.
            auto delegate = std::make_shared<URLSessionUploadProgressDelegate>([self = QPointer<Run>(this), number](double sent) {
                if (self)
                    self->partProgressed(number, sent);
            });
            transport = [platform, bytes = m_part.bytes, delegate](const URLRequest& signedRequest,
                                                                   std::function<void(URLSessionProtocol::Result)> done) {
                platform->upload(signedRequest, bytes, delegate, std::move(done));
            };
        } else {
            // Another session hears of no bytes sent: the part counts as sent before it goes.
            partProgressed(number, 1.0);
            upload.body = m_part.bytes;
        }
        send(std::move(upload), m_part.hash, true, [this, number](Reply reply) {
            if (!reply)
                return partFailed(number, reply.error());
            if (auto ok = accepted(*reply, u"UploadPart %1"_s.arg(number)); !ok)
                return partFailed(number, ok.error());
            const std::optional<QByteArray> eTag = eTagOf(*reply);
            if (!eTag)
                return partFailed(number, CloudError::invalidResponse());
            m_parts.push_back({number, *eTag});
            m_part = {};
            if (int(m_parts.size()) == m_partCount)
                complete();
            else
                readNextPart();
        }, transport);
    }

    // The mean of the parts' fractions sent, at most 0.99 until the upload is complete.
    void partProgressed(int number, double sent)
    {
        m_fractions[std::size_t(number - 1)] = sent;
        report(std::min(std::accumulate(m_fractions.begin(), m_fractions.end(), 0.0) / m_partCount, kHighestBeforeCompletion));
    }

    void partFailed(int number, const CloudError& error)
    {
        ++m_failedAttempts;
        qCCritical(lcMultipart, "Failed to upload part %d (attempt %d/%d): %s", number, m_failedAttempts, kAttempts,
                   qUtf8Printable(loggable(error)));
        if (cancelled())
            return fail(error.cancelled ? error : cancelledError());
        if (m_failedAttempts >= kAttempts)
            return fail(error);
        // 2 s after the first failure, 4 s after the second.
        m_wait = m_uploader.m_scheduler.after(std::chrono::seconds(1 << m_failedAttempts), [this] {
            endWait();
            sendPart();
        }, this);
        if (m_token)
            m_cancelHandler = m_token->onCancel([this] {
                endWait();
                fail(cancelledError());
            });
    }

    void endWait()
    {
        if (m_wait)
            std::exchange(m_wait, nullptr)->cancel();
        if (m_token && m_cancelHandler >= 0)
            m_token->remove(std::exchange(m_cancelHandler, -1));
    }

    void complete()
    {
        qCInfo(lcMultipart, "Completing multipart upload with ID: <private>");
        URLRequest completion = request("POST", uploadIdQuery());
        completion.body = completionBody(m_parts);
        completion.request.setRawHeader("Content-Type", "application/xml");
        completion.request.setRawHeader("Content-Length", QByteArray::number(completion.body.size()));
        const QByteArray hash = AWSV4Signer::sha256Hex(QByteArrayView(completion.body));
        sendRetrying(std::move(completion), hash, true, [this](Reply reply) {
            if (!reply)
                return fail(reply.error());
            if (auto ok = accepted(*reply, u"CompleteMultipartUpload"_s); !ok)
                return fail(ok.error());
            if (std::optional<CloudError> late = lateError(*reply))
                return fail(*late);
            const QUrl link = m_uploader.publicURL(m_key);
            report(1.0);
            qCInfo(lcMultipart, "Multipart upload completed successfully: <private>");
            m_uploader.m_interrupted.remove(storageEndpoint(), m_uploader.m_account.bucket, m_uploadId);
            finish(CloudUploadResult{link, m_key, m_size, m_uploader.m_clock.now()});
        });
    }

    // The failure path after initiation: abort on the server, then report `error` whatever the
    // abort did. The abort is sent even when the upload was cancelled.
    void fail(const CloudError& error)
    {
        if (m_finishing)
            return;
        m_finishing = true;
        qCCritical(lcMultipart, "Multipart upload failed, aborting upload <private>: %s", qUtf8Printable(loggable(error)));
        sendRetrying(request("DELETE", uploadIdQuery()), cachedEmptyPayloadHash(), false, [this, error](Reply reply) {
            const QString endpoint = storageEndpoint();
            const QString& bucket = m_uploader.m_account.bucket;
            if (reply && (reply->statusCode == 404 || accepted(*reply, u"AbortMultipartUpload"_s))) {
                m_uploader.m_interrupted.remove(endpoint, bucket, m_uploadId);
            } else {
                qCWarning(lcMultipart, "Multipart upload not aborted; the storage is asked again later");
                m_uploader.m_interrupted.release(endpoint, bucket, m_uploadId);
            }
            deliver(std::unexpected(error));
        });
    }

    void finish(std::expected<CloudUploadResult, CloudError> result)
    {
        if (m_finishing)
            return;
        m_finishing = true;
        deliver(std::move(result));
    }

    // Answers on a later turn; the run then leaves its uploader, so `done` may destroy it.
    void deliver(std::expected<CloudUploadResult, CloudError> result)
    {
        endWait();
        QMetaObject::invokeMethod(this, [this, result = std::move(result)] {
            CloudProvider::UploadCompletion done = std::move(m_done);
            setParent(nullptr);
            deleteLater();
            if (done)
                done(result);
        }, Qt::QueuedConnection);
    }

    void report(double fraction)
    {
        if (m_progress)
            m_progress(fraction);
    }

    const S3MultipartUploader& m_uploader;
    std::shared_ptr<CancellationToken> m_token;
    QString m_filePath;
    QString m_key;
    QString m_contentType;
    CloudExpireTime m_expireTime;
    CloudProvider::Progress m_progress;
    CloudProvider::UploadCompletion m_done;

    qint64 m_size = 0;
    QString m_uploadId;
    QString m_encodedUploadId;  // every byte but A–Z a–z 0–9 - . _ ~ as %XX
    int m_partCount = 0;
    std::vector<double> m_fractions;  // per part, the fraction sent
    std::vector<Part> m_parts;        // accepted, in upload order
    std::shared_ptr<std::ifstream> m_file;
    PartBody m_part;  // the part being sent
    int m_failedAttempts = 0;
    std::shared_ptr<ScheduledCall> m_wait;
    int m_cancelHandler = -1;
    bool m_finishing = false;
};

S3MultipartUploader::S3MultipartUploader(QString accessKey, QString secretKey, QString region, QUrl endpoint, QString bucket,
                                         URLSessionProtocol& session, qint64 partSize, DelayScheduler& scheduler, Clock& clock,
                                         S3InterruptedUploads& interrupted, std::optional<QString> customDomain,
                                         std::shared_ptr<CancellationToken> cancellation)
    : m_account{std::move(accessKey), std::move(secretKey), std::move(region), std::move(endpoint), std::move(bucket),
                std::move(customDomain), partSize > 0 ? partSize : defaultPartSize},
      m_session(session), m_scheduler(scheduler), m_clock(clock), m_interrupted(interrupted), m_cancellation(std::move(cancellation)),
      m_runs(std::make_unique<QObject>())
{
}

S3MultipartUploader::~S3MultipartUploader() = default;

S3MultipartFactory S3MultipartUploader::factory(DelayScheduler& scheduler, Clock& clock, S3InterruptedUploads& interrupted)
{
    return [&scheduler, &clock, &interrupted](const S3MultipartSettings& s) -> std::unique_ptr<S3MultipartUploading> {
        return std::make_unique<S3MultipartUploader>(s.accessKey, s.secretKey, s.region, s.endpoint, s.bucket, s.session,
                                                     s.partSize, scheduler, clock, interrupted, s.customDomain);
    };
}

namespace {

// The aborts of one sweep, one after another; holds copies of what signs them.
struct S3InterruptedAbortSweep : std::enable_shared_from_this<S3InterruptedAbortSweep> {
    QString accessKey, secretKey, region, bucket;
    QUrl endpoint;
    URLSessionProtocol& session;
    S3InterruptedUploads& interrupted;
    QList<S3InterruptedUploads::Entry> entries;
    std::function<void()> done;

    S3InterruptedAbortSweep(URLSessionProtocol& s, S3InterruptedUploads& i) : session(s), interrupted(i) { }

    void next()
    {
        if (entries.isEmpty()) {
            if (done)
                QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done), Qt::QueuedConnection);
            return;
        }
        const S3InterruptedUploads::Entry entry = entries.takeFirst();
        // Listed as sent while its abort is under way, so that no other sweep sends it too.
        interrupted.claim(entry);
        QUrl url = S3Addressing::objectURL(endpoint, bucket, entry.key);
        url.setQuery(u"uploadId="_s + QString::fromLatin1(AWSV4Signer::uriEncode(entry.uploadId.toUtf8())));
        const std::expected<URLRequest, CloudError> signedRequest = AWSV4Signer::sign(
            S3Addressing::request(url, "DELETE"), accessKey, secretKey, region, u"s3"_s, cachedEmptyPayloadHash());
        if (!signedRequest) {
            interrupted.release(entry.endpoint, entry.bucket, entry.uploadId);
            return next();
        }
        session.data(*signedRequest, [self = shared_from_this(), entry](URLSessionProtocol::Result result) {
            const bool answered = result && (result->statusCode == 404 || (result->statusCode >= 200 && result->statusCode <= 299));
            if (answered) {
                qCInfo(lcMultipart, "Interrupted multipart upload aborted: <private>");
                self->interrupted.remove(entry.endpoint, entry.bucket, entry.uploadId);
            } else {
                qCWarning(lcMultipart, "Interrupted multipart upload not aborted yet: %s",
                          result ? qUtf8Printable(u"HTTP %1"_s.arg(result->statusCode)) : "no answer");
                self->interrupted.release(entry.endpoint, entry.bucket, entry.uploadId);
            }
            self->next();
        });
    }
};

} // namespace

void S3MultipartUploader::abortInterrupted(std::function<void()> done)
{
    auto sweep = std::make_shared<S3InterruptedAbortSweep>(m_session, m_interrupted);
    sweep->accessKey = m_account.accessKey;
    sweep->secretKey = m_account.secretKey;
    sweep->region = m_account.region;
    sweep->bucket = m_account.bucket;
    sweep->endpoint = m_account.endpoint;
    sweep->entries = m_interrupted.entries(m_account.endpoint.toString(), m_account.bucket);
    sweep->done = std::move(done);
    if (!sweep->entries.isEmpty())
        qCInfo(lcMultipart, "Aborting %lld interrupted multipart upload(s)", qlonglong(sweep->entries.size()));
    sweep->next();
}

void S3MultipartUploader::upload(const QString& filePath, const QString& key, const QString& contentType,
                                 CloudExpireTime expireTime, CloudProvider::Progress progress, CloudProvider::UploadCompletion done)
{
    auto* run = new Run(*this, filePath, key, contentType, expireTime, std::move(progress), std::move(done));
    run->start();
}

QUrl S3MultipartUploader::publicURL(const QString& key) const
{
    return S3Addressing::publicURL(m_account.endpoint, m_account.bucket, m_account.customDomain, key);
}
