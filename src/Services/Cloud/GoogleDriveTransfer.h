#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Network/URLSessionProtocol.h"

#include <QByteArray>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

// What one upload of a file's bytes to Drive needs.
struct GoogleDriveUpload {
    QString filePath;
    qint64 fileSize = 0; // bytes, from the file's attributes
    QString contentType;
    QString folderId; // the parent of a new file
    QString accessToken;
    std::optional<QString> existingKey; // the Drive file id whose content is replaced; none: a new file
};

// Sends a file's bytes to Drive's upload endpoint ("/upload/drive/v3/files" on the API origin),
// creating a new file or replacing an existing one's content, and answers the Drive file id.
// Files up to `multipartLimit` go as one multipart request, read whole into memory; larger ones
// through a resumable session in chunks of `chunkSize`, read one at a time.
//
// Threads: start on the GUI thread (the session's); `done` runs once, from a session answer or,
// when the file cannot be read before any request, at once; `progress` runs on the same thread.
// One request at a time.
class GoogleDriveTransfer : public std::enable_shared_from_this<GoogleDriveTransfer> {
public:
    using Progress = std::function<void(double)>;
    using Completion = std::function<void(std::expected<QString, CloudError>)>;

    static constexpr qint64 multipartLimit = 5 * 1024 * 1024;
    static constexpr qint64 chunkSize = 1024 * 1024;

    // Multipart when the size is at most `multipartLimit`, else resumable.
    static void run(URLSessionProtocol& session, const QUrl& apiOrigin, GoogleDriveUpload upload, Progress progress, Completion done);

    // "--b CRLF", the JSON part, "--b CRLF", the file part, "--b-- CRLF" (see the .cpp).
    static QByteArray createMultipartBody(
        const QString& boundary, const QJsonObject& metadata, const QByteArray& fileData, const QString& contentType);
    // "name" = the file name; "parents" = [folder id] for a new file only.
    static QJsonObject metadata(const GoogleDriveUpload& upload);
    // A session URL the bearer token may be sent to: on the API origin's host, over HTTPS or with
    // the origin's own scheme and port.
    static bool isTrustedSessionURL(const QUrl& sessionURL, const QUrl& apiOrigin);

    GoogleDriveTransfer(URLSessionProtocol& session, QUrl apiOrigin, GoogleDriveUpload upload, Progress progress, Completion done);

private:
    void sendMultipart();
    void startSession();
    void sendChunk();
    void answerChunk(const URLResponse& response, qint64 length);
    URLRequest uploadRequest(const QByteArray& uploadType) const;
    void report(double fraction) const;
    void finish(std::expected<QString, CloudError> result);

    URLSessionProtocol& m_session;
    const QUrl m_apiOrigin;
    const GoogleDriveUpload m_upload;
    const Progress m_progress;
    Completion m_done;
    QUrl m_sessionURL;
    QFile m_file;
    qint64 m_offset = 0;
};
