#pragma once

#include "Services/Cloud/S3CloudProvider.h"
#include "Services/Cloud/S3MultipartUploading.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class CancellationToken;
class Clock;
class DelayScheduler;
class QObject;
class S3InterruptedUploads;
class URLSessionProtocol;

// One file to an S3-compatible bucket as a multipart upload (path-style, signed for "s3"):
// initiate, then the parts strictly one after another, then complete. Each part is read at its
// offset and hashed on a worker thread, so at most one part is in memory; it gets three attempts,
// with waits of 2 s and 4 s between them. The initiation, the completion and the abort are sent
// again while answered 500 or 503 (S3ServerErrorRetry). A failure after initiation aborts the
// upload on the server before it is reported; a failing abort does not replace the error. Each
// upload is listed in `interrupted` from its initiation until it completed or its abort was
// answered, so that an upload cut off by the network or the program's end is aborted later
// (abortInterrupted).
//
// Threads: call on the GUI thread. Every request goes through `session`; on a NetworkURLSession a
// part goes as an upload of its bytes, elsewhere as a data request. `progress` runs on the GUI
// thread: the mean of the parts' fractions sent (a part on another session counts as sent when it
// goes), at most 0.99, then 1.0 once after completion. `done` runs once, on the GUI thread, on a
// later turn than the call. Keep the uploader alive until `done` has run: destroying it drops the
// uploads in flight without an answer.
class S3MultipartUploader final : public S3MultipartUploading {
public:
    static constexpr qint64 defaultPartSize = 10'485'760;

    // `customDomain` makes the links (see publicURL); `cancellation`, once cancelled, ends a wait
    // at once and fails the upload with the cancellation after the abort.
    S3MultipartUploader(QString accessKey, QString secretKey, QString region, QUrl endpoint, QString bucket,
                        URLSessionProtocol& session, qint64 partSize, DelayScheduler& scheduler, Clock& clock,
                        S3InterruptedUploads& interrupted, std::optional<QString> customDomain,
                        std::shared_ptr<CancellationToken> cancellation = {});
    ~S3MultipartUploader() override;

    // Builds the uploader of a provider from the provider's own settings.
    static S3MultipartFactory factory(DelayScheduler& scheduler, Clock& clock, S3InterruptedUploads& interrupted);

    void upload(const QString& filePath, const QString& key, const QString& contentType, CloudExpireTime expireTime,
                CloudProvider::Progress progress, CloudProvider::UploadCompletion done) override;
    // One abort after another, for the listed uploads of this endpoint and bucket that no upload of
    // the process is sending; an answered abort (2xx, or 404 for an upload already gone) takes the
    // upload off the list. Keeps no reference to the uploader.
    void abortInterrupted(std::function<void()> done) override;

    // The object's link: the custom domain when set and not empty ("https://" put in front unless
    // it begins with "http"), else the endpoint and the bucket; then "/" and the key.
    QUrl publicURL(const QString& key) const;

private:
    class Run;

    // Where the requests go and what signs them.
    struct Account {
        QString accessKey;
        QString secretKey;
        QString region;
        QUrl endpoint;
        QString bucket;
        std::optional<QString> customDomain;
        qint64 partSize = defaultPartSize;
    };

    Account m_account;
    URLSessionProtocol& m_session;
    DelayScheduler& m_scheduler;
    Clock& m_clock;
    S3InterruptedUploads& m_interrupted;
    std::shared_ptr<CancellationToken> m_cancellation;
    std::unique_ptr<QObject> m_runs;  // parent of the uploads in flight
};
