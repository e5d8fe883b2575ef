#include "support/FakeGoogleDrive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

FakeGoogleDrive::FakeGoogleDrive()
{
    m_server.script = [this](const Received& request) { return answer(request); };
}

GoogleEndpoints FakeGoogleDrive::endpoints() const
{
    const QUrl origin = m_server.url(QString());
    return {origin, origin, origin, origin, origin};
}

namespace {

QByteArray withoutQuery(const QByteArray& path)
{
    return path.first(path.contains('?') ? path.indexOf('?') : path.size());
}

} // namespace

QStringList FakeGoogleDrive::requestLines() const
{
    QStringList lines;
    for (const Received& request : m_server.received)
        lines << QString::fromLatin1(request.method + ' ' + withoutQuery(request.path));
    return lines;
}

FakeGoogleDrive::Reply FakeGoogleDrive::json(int status, const QJsonObject& object)
{
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact), {}, "application/json"};
}

QMap<QString, QString> queryItems(const QByteArray& path)
{
    QMap<QString, QString> items;
    const qsizetype mark = path.indexOf('?');
    if (mark < 0)
        return items;
    for (const QByteArray& item : path.mid(mark + 1).split('&')) {
        const qsizetype equals = item.indexOf('=');
        items.insert(QUrl::fromPercentEncoding(item.left(equals)), QUrl::fromPercentEncoding(item.mid(equals + 1)));
    }
    return items;
}

QString writeTestFile(const QString& folder, const QString& name, const QByteArray& contents)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return path;
}

QByteArray patternBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    char* data = bytes.data();
    for (qint64 i = 0; i < size; ++i)
        data[i] = char(i % 251);
    return bytes;
}

FakeGoogleDrive::Reply FakeGoogleDrive::answer(const Received& request)
{
    if (override)
        if (std::optional<Reply> reply = override(request))
            return *reply;
    const QByteArray path = withoutQuery(request.path);
    const QMap<QString, QString> query = queryItems(request.path);
    const QByteArray files = "/drive/v3/files", uploads = "/upload/drive/v3/files";
    if (path == files && request.method == "GET") {
        QJsonArray hits;
        if (query.contains(u"q"_s) && searchHit)
            hits.append(QJsonObject {{u"id"_s, *searchHit}});
        return json(200, {{u"files"_s, hits}});
    }
    if (path == files && request.method == "POST") {
        folders.insert(createdFolderId, false);
        return json(200, {{u"id"_s, createdFolderId}});
    }
    if (path.startsWith(files + '/')) {
        const QByteArray rest = path.mid(files.size() + 1);
        if (rest.endsWith("/permissions") && request.method == "POST")
            return json(200, {{u"id"_s, u"anyoneWithLink"_s}});
        const QString id = QUrl::fromPercentEncoding(rest);
        if (request.method == "DELETE")
            return {204, {}, {}, "text/plain"};
        if (request.method == "GET" && folders.contains(id))
            return json(200, {{u"id"_s, id}, {u"trashed"_s, folders.value(id)}});
        return json(404, {{u"error"_s, u"notFound"_s}});
    }
    if (path == uploads || path.startsWith(uploads + '/')) {
        const QString target = path == uploads ? newFileId : QUrl::fromPercentEncoding(path.mid(uploads.size() + 1));
        if (query.value(u"uploadType"_s) == u"multipart")
            return json(200, {{u"id"_s, target}});
        m_sessionTarget = target;
        return {200, {}, {{"Location", sessionURL().toEncoded()}}, "text/plain"};
    }
    if (path == "/upload/session" && request.method == "PUT") {
        // "bytes <first>-<last>/<total>"
        const QList<QByteArray> range = request.header("Content-Range").value_or(QByteArray()).mid(6).split('/');
        const qint64 last = range.value(0).split('-').value(1).toLongLong();
        if (last + 1 == range.value(1).toLongLong())
            return json(200, {{u"id"_s, m_sessionTarget}});
        return {308, {}, {{"Range", "bytes=0-" + QByteArray::number(last)}}, "text/plain"};
    }
    return {404, "no such route", {}, "text/plain"};
}

std::unique_ptr<GoogleDriveCloudProvider> GoogleDriveTestBed::provider(const QString& refreshToken, const QString& folderName)
{
    return std::make_unique<GoogleDriveCloudProvider>(u"client-id"_s, u"client-secret"_s, refreshToken, folderName, session,
        GoogleDriveCloudProvider::Dependencies {
            tokens, drive.endpoints(), defaults, [this](const QString& token) { savedRefreshTokens << token; }, clock});
}

GoogleDriveTestBed::Upload GoogleDriveTestBed::upload(
    GoogleDriveCloudProvider& provider, const QString& filePath, const CloudUploadDestination& destination)
{
    std::vector<double> progress;
    auto result = awaitUpload([&](auto done) {
        provider.upload(
            filePath, u"image/png"_s, CloudExpireTime::sevenDays, destination, [&](double fraction) { progress.push_back(fraction); },
            done);
    });
    return {std::move(result), std::move(progress)};
}
