#include "Services/Cloud/GoogleOAuthLoopbackListener.h"

#include "Platform/Core/DelayScheduler.h"

#include <QLoggingCategory>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcListener, "dezavovuru.GoogleDriveOAuthService")

// The markup both pages share; they differ in their texts, the icon and its colour, the link's look
// and the delay (ms) before the page sends the browser to the program.
QString page(const QString& title, const QString& icon, const QString& iconColour, const QString& heading,
             const QString& paragraph, const QString& linkStyle, const QString& linkHoverStyle, int delay)
{
    static const QString target = u"didorazozavoru://settings/cloud"_s;
    return uR"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width, initial-scale=1.0">
<title>%1</title>
<style>
body {
    font-family: -apple-system, BlinkMacSystemFont, "Segoe UI", Roboto, Helvetica, Arial, sans-serif;
    background: #0d0e12;
    color: #f3f4f6;
    display: flex;
    align-items: center;
    justify-content: center;
    min-height: 100vh;
    margin: 0;
}
.card {
    background: rgba(255, 255, 255, 0.03);
    border: 1px solid rgba(255, 255, 255, 0.08);
    border-radius: 20px;
    padding: 40px;
    text-align: center;
    box-shadow: 0 10px 30px rgba(0, 0, 0, 0.3);
    max-width: 400px;
    backdrop-filter: blur(10px);
    -webkit-backdrop-filter: blur(10px);
}
.icon {
    font-size: 64px;
    margin-bottom: 20px;
    color: %3;
    animation: scaleIn 0.5s ease-out;
}
@keyframes scaleIn {
    from { transform: scale(0.5); opacity: 0; }
    to { transform: scale(1); opacity: 1; }
}
h1 {
    font-size: 24px;
    font-weight: 700;
    margin: 0 0 10px 0;
    letter-spacing: -0.5px;
}
p {
    font-size: 14px;
    color: #9ca3af;
    line-height: 1.5;
    margin: 0;
}
.button {
    margin-top: 24px;
    display: inline-block;
    padding: 12px 24px;
    border-radius: 8px;
    font-weight: 600;
    font-size: 14px;
    text-decoration: none;
    transition: all 0.2s ease;
    %6
}
.button:hover {
    transform: translateY(-1px);
    %7
}
.button:active {
    transform: translateY(1px);
}
</style>
</head>
<body>
<div class="card">
<div class="icon">%2</div>
<h1>%4</h1>
<p>%5</p>
<a class="button" href="%8">Return to Dezavovuru V</a>
</div>
<script>
setTimeout(function () { window.location.href = "%8"; }, %9);
</script>
</body>
</html>
)"_s.arg(title, icon, iconColour, heading, paragraph, linkStyle, linkHoverStyle, target, QString::number(delay));
}

// The text as HTML character data and attribute content.
QString escapedHTML(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += u"&amp;"_s; break;
        case '<': out += u"&lt;"_s; break;
        case '>': out += u"&gt;"_s; break;
        case '"': out += u"&quot;"_s; break;
        case '\'': out += u"&#39;"_s; break;
        default: out += c;
        }
    }
    return out;
}

// A query item as the redirect wrote it: the name and, when "=" followed it, the value, both
// percent-decoded ("+" stays "+").
struct QueryItem {
    QString name;
    std::optional<QString> value;
};

std::vector<QueryItem> queryItems(const QUrl& url)
{
    std::vector<QueryItem> items;
    if (!url.hasQuery())
        return items;
    for (const QString& pair : url.query(QUrl::FullyEncoded).split(u'&')) {
        const qsizetype equals = pair.indexOf(u'=');
        const auto decoded = [](QStringView encoded) { return QUrl::fromPercentEncoding(encoded.toUtf8()); };
        if (equals < 0)
            items.push_back({decoded(pair), std::nullopt});
        else
            items.push_back({decoded(QStringView(pair).left(equals)), decoded(QStringView(pair).mid(equals + 1))});
    }
    return items;
}

std::optional<QString> firstValue(const std::vector<QueryItem>& items, QStringView name)
{
    const auto found = std::ranges::find_if(items, [&](const QueryItem& item) { return item.name == name; });
    return found == items.end() ? std::nullopt : found->value;
}

QByteArray reasonPhrase(int statusCode)
{
    switch (statusCode) {
    case 200: return "OK";
    case 404: return "Not Found";
    default: return "Bad Request";
    }
}

} // namespace

SafeContinuation::SafeContinuation(QObject* context, std::function<void(Result)> raw)
    : m_context(context), m_raw(std::move(raw)), m_resumed(std::make_shared<CheckedState>())
{
}

void SafeContinuation::resumeReturning(const QString& code) const
{
    resume(code);
}

void SafeContinuation::resumeThrowing(const CloudError& error) const
{
    resume(std::unexpected(error));
}

void SafeContinuation::resume(Result result) const
{
    if (!m_resumed->markResumed() || !m_context)
        return;
    QMetaObject::invokeMethod(
        m_context.data(), [raw = m_raw, result = std::move(result)] { raw(result); }, Qt::QueuedConnection);
}

GoogleOAuthLoopbackListener::GoogleOAuthLoopbackListener(DelayScheduler& scheduler, QObject* parent)
    : QObject(parent), m_scheduler(scheduler)
{
}

GoogleOAuthLoopbackListener::~GoogleOAuthLoopbackListener()
{
    stopListener();
}

std::expected<GoogleOAuthLoopbackListener::Started, CloudError> GoogleOAuthLoopbackListener::startListener()
{
    if (m_continuation)
        m_continuation->resumeThrowing(
            CloudError::signingFailed(u"Authorization was cancelled because a new one started"_s));
    stopListener();

    const Run run = ++m_run;
    auto* listener = new QTcpServer(this);
    if (!listener->listen(QHostAddress::LocalHost, 0)) {
        const QString reason = listener->errorString();
        qCCritical(lcListener, "Local OAuth server failed: %s", qUtf8Printable(reason));
        delete listener;
        return std::unexpected(CloudError::networkError(reason));
    }
    const quint16 port = listener->serverPort();
    if (port == 0) {
        delete listener;
        return std::unexpected(CloudError::signingFailed(u"Could not determine local port"_s));
    }
    m_listener = listener;
    connect(listener, &QTcpServer::newConnection, this, [this, listener] {
        while (QTcpSocket* connection = listener->nextPendingConnection())
            handleNewConnection(connection);
    });
    m_timeout = m_scheduler.after(authorizationTimeout, [this, run] { timeOut(run); }, this);
    qCInfo(lcListener, "Local OAuth server ready on port %hu", port);
    return Started{port, run};
}

void GoogleOAuthLoopbackListener::awaitRedirect(const QString& expectedState, SafeContinuation continuation)
{
    m_expectedState = expectedState;
    m_continuation = std::move(continuation);
}

void GoogleOAuthLoopbackListener::stopListener()
{
    m_continuation.reset();
    m_expectedState.clear();
    if (m_timeout)
        std::exchange(m_timeout, nullptr)->cancel();
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    for (const QPointer<QTcpSocket>& connection : std::exchange(m_activeConnections, {})) {
        if (connection) {
            connection->abort();
            connection->deleteLater();
        }
    }
}

void GoogleOAuthLoopbackListener::stopListener(Run run)
{
    if (run == m_run && m_listener)
        stopListener();
}

void GoogleOAuthLoopbackListener::timeOut(Run run)
{
    if (run != m_run || !m_listener)
        return;
    if (m_continuation)
        m_continuation->resumeThrowing(CloudError::signingFailed(u"Authorization timed out after 120 seconds"_s));
    stopListener();
}

void GoogleOAuthLoopbackListener::handleNewConnection(QTcpSocket* connection)
{
    connection->setParent(this);
    m_activeConnections.emplace_back(connection);
    connect(connection, &QTcpSocket::readyRead, this, [this, connection] { receive(connection); },
            Qt::SingleShotConnection);
    connect(connection, &QTcpSocket::disconnected, this, [this, connection] { closeConnection(connection); });
    // A client that connects and sends nothing does not hold the connection for ever.
    m_scheduler.after(connectionTimeout, [this, connection] { closeConnection(connection); }, connection);
}

void GoogleOAuthLoopbackListener::receive(QTcpSocket* connection)
{
    // Only the request line matters, and it must be in what has arrived by now.
    const QByteArray bytes = connection->read(maximumRequestBytes);
    if (bytes.isEmpty()) {
        closeConnection(connection);
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        closeConnection(connection);
        return;
    }
    parseHTTPRequest(text, connection);
}

void GoogleOAuthLoopbackListener::parseHTTPRequest(const QString& text, QTcpSocket* connection)
{
    const QString requestLine = text.section(u"\r\n"_s, 0, 0);
    const QStringList fields = requestLine.split(u' ');
    if (fields.size() < 2 || fields[0] != u"GET") {
        sendHTTPResponse(400, u"Bad Request"_s, connection);
        return;
    }
    const QString& target = fields[1];
    const QUrl url(u"http://127.0.0.1"_s + target, QUrl::StrictMode);
    if (!url.isValid()) {
        sendHTTPResponse(400, u"Bad Request"_s, connection);
        return;
    }
    if (target.contains(u"favicon.ico"_s)) {
        sendHTTPResponse(404, u"Not Found"_s, connection);
        return;
    }
    const std::vector<QueryItem> items = queryItems(url);
    const std::optional<QString> code = firstValue(items, u"code");
    const std::optional<QString> error = firstValue(items, u"error");
    // The redirect must answer this authorisation's own request: without its state, a page of
    // another site could hand in a code or end the wait.
    const bool ownRedirect = !m_expectedState.isEmpty() && firstValue(items, u"state") == m_expectedState;
    if ((code || error) && !ownRedirect) {
        sendHTTPResponse(400, u"Bad Request"_s, connection);
    } else if (code) {
        sendHTTPResponse(200, successPage(), connection);
        if (m_continuation)
            m_continuation->resumeReturning(*code);
    } else if (error) {
        sendHTTPResponse(400, failurePage(*error), connection);
        if (m_continuation)
            m_continuation->resumeThrowing(CloudError::signingFailed(u"Google OAuth error: "_s + *error));
    } else {
        sendHTTPResponse(400, u"Bad Request"_s, connection);
    }
}

void GoogleOAuthLoopbackListener::sendHTTPResponse(int statusCode, const QString& html, QTcpSocket* connection)
{
    const QByteArray body = html.toUtf8();
    const QByteArray message = "HTTP/1.1 " + QByteArray::number(statusCode) + ' ' + reasonPhrase(statusCode) +
                               "\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Length: " +
                               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    if (connection->write(message) != message.size())
        qCCritical(lcListener, "Failed to send HTTP response: %s", qUtf8Printable(connection->errorString()));
    else
        connection->flush();
    m_scheduler.after(closeDelay, [this, connection] { closeConnection(connection); }, connection);
}

void GoogleOAuthLoopbackListener::closeConnection(QTcpSocket* connection)
{
    std::erase_if(m_activeConnections, [connection](const QPointer<QTcpSocket>& c) { return c == connection || !c; });
    disconnect(connection, nullptr, this, nullptr);
    // A reply still in the socket's buffer is written before the connection closes.
    connection->disconnectFromHost();
    connection->deleteLater();
}

QString successPage()
{
    return page(u"Dezavovuru V Authorization Successful"_s, u"✓"_s, u"#34d399"_s, u"Dezavovuru V Authorized!"_s,
                u"Google Drive authorization was successful. You can close this browser window and return to "
                "Dezavovuru V to complete your setup."_s,
                u"background: linear-gradient(135deg, #6366f1 0%, #4f46e5 100%);\n    color: white;\n"
                "    box-shadow: 0 4px 12px rgba(79, 70, 229, 0.3);"_s,
                u"box-shadow: 0 6px 16px rgba(79, 70, 229, 0.4);"_s, 1000);
}

QString failurePage(const QString& error)
{
    return page(u"Dezavovuru V Authorization Failed"_s, u"✕"_s, u"#ef4444"_s, u"Authorization Failed"_s,
                u"Google Drive authorization failed with error: <strong>"_s + escapedHTML(error) +
                    u"</strong>. Please return to Dezavovuru V and try again."_s,
                u"background: rgba(255, 255, 255, 0.08);\n    border: 1px solid rgba(255, 255, 255, 0.15);\n"
                "    color: #f3f4f6;"_s,
                u"background: rgba(255, 255, 255, 0.12);"_s, 1500);
}
