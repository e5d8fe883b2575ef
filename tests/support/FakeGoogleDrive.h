#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/GoogleDriveCloudProvider.h"
#include "Services/Network/NetworkURLSession.h"
#include "support/CloudAwait.h"
#include "support/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <expected>
#include <memory>
#include <optional>
#include <vector>

// A Google Drive of the test's own on the loopback: folder search, creation and check, sharing,
// deletion, listing, multipart uploads and resumable sessions that answer 308 until the last byte.
class FakeGoogleDrive {
public:
    using Reply = LoopbackHttpServer::Reply;
    using Received = LoopbackHttpServer::Received;

    // The folders a check finds, by id; true: in the trash.
    QMap<QString, bool> folders;
    // What a folder search finds; none: nothing.
    std::optional<QString> searchHit;
    QString createdFolderId = QStringLiteral("folder-created");
    QString newFileId = QStringLiteral("file-new");
    // Answers a request in the fake's place when it gives a reply.
    std::function<std::optional<Reply>(const Received&)> override;

    FakeGoogleDrive();

    LoopbackHttpServer& server() { return m_server; }
    const std::vector<Received>& received() const { return m_server.received; }
    // The API and viewer origins on this server.
    GoogleEndpoints endpoints() const;
    // The resumable session URL it hands out.
    QUrl sessionURL() const { return m_server.url(QStringLiteral("/upload/session")); }
    // "METHOD path" of every request so far, the query left out, the path still encoded.
    QStringList requestLines() const;

    static Reply json(int status, const QJsonObject& object);

private:
    Reply answer(const Received& request);

    LoopbackHttpServer m_server;
    QString m_sessionTarget;
};

// The query items of a received path, decoded ("+" stays "+").
QMap<QString, QString> queryItems(const QByteArray& path);

// Writes `contents` to `name` in `folder`; the path.
QString writeTestFile(const QString& folder, const QString& name, const QByteArray& contents);
// `size` bytes that differ from one position to the next (i mod 251).
QByteArray patternBytes(qint64 size);

// Token renewal that answers `answer` on a later turn and counts its calls.
class FakeTokenRefresher final : public GoogleTokenRefreshing {
public:
    struct Call {
        QString refreshToken, clientId, clientSecret;
    };
    std::expected<GoogleDriveTokens, CloudError> answer = GoogleDriveTokens {QStringLiteral("access-1"), QStringLiteral("refresh-1"), 3600};
    std::vector<Call> calls;

    void refreshAccessToken(const QString& refreshToken, const QString& clientId, const QString& clientSecret, Completion done) override
    {
        calls.push_back({refreshToken, clientId, clientSecret});
        QTimer::singleShot(0, [done = std::move(done), answer = answer] { done(answer); });
    }
};

// A provider over the fake Drive, a fake token renewal, a manual clock and defaults in memory.
struct GoogleDriveTestBed {
    struct Upload {
        std::expected<CloudUploadResult, CloudError> result;
        std::vector<double> progress;

        // The result without its value, to compare with an expected failure.
        std::expected<void, CloudError> outcome() const
        {
            if (!result)
                return std::unexpected(result.error());
            return {};
        }
    };

    FakeGoogleDrive drive;
    FakeTokenRefresher tokens;
    ManualClock clock {QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc())};
    UserDefaults defaults {QString()};
    QStringList savedRefreshTokens;
    QNetworkAccessManager manager;
    NetworkURLSession session {manager};

    std::unique_ptr<GoogleDriveCloudProvider> provider(
        const QString& refreshToken = QStringLiteral("refresh-1"), const QString& folderName = QStringLiteral("Uploads"));
    Upload upload(GoogleDriveCloudProvider& provider, const QString& filePath,
        const CloudUploadDestination& destination = CloudUploadDestination::newObject());
};

inline void PrintTo(const CloudError& error, std::ostream* os)
{
    *os << "CloudError(" << int(error.code) << ", " << error.description().toStdString() << ")";
}

inline void PrintTo(const std::expected<void, CloudError>& outcome, std::ostream* os)
{
    if (outcome)
        *os << "success";
    else
        PrintTo(outcome.error(), os);
}
