#include "Services/Cloud/GoogleOAuthLoopbackListener.h"
#include "support/ManualDelayScheduler.h"
#include "support/RawHttpClient.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kState = u"Zm9yZ2VkLXN0YXRlLXRva2Vu"_s;

using Answers = std::vector<SafeContinuation::Result>;

// A listener on the fake scheduler whose waits record their answers.
struct Harness {
    ManualDelayScheduler scheduler;
    QObject context;
    GoogleOAuthLoopbackListener listener{scheduler};

    struct Wait {
        quint16 port = 0;
        GoogleOAuthLoopbackListener::Run run = 0;
        std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    };

    Wait start(const QString& state = kState)
    {
        Wait wait;
        const auto started = listener.startListener();
        EXPECT_TRUE(started.has_value());
        if (!started)
            return wait;
        wait.port = started->port;
        wait.run = started->run;
        listener.awaitRedirect(state, SafeContinuation(&context, [answers = wait.answers](SafeContinuation::Result r) {
                                   answers->push_back(std::move(r));
                               }));
        return wait;
    }

    // One request; once it is answered, time moves on until the listener closes the connection.
    RawHttpReply send(const Wait& wait, const QByteArray& request)
    {
        RawHttpReply reply = sendRawHttp(wait.port, request, [this] { scheduler.advance(GoogleOAuthLoopbackListener::closeDelay); });
        QCoreApplication::processEvents();  // answers are posted
        return reply;
    }
};

QByteArray get(const QByteArray& target)
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: test\r\n\r\n";
}

QByteArray expectedHead(int status, const QByteArray& reason, qsizetype length)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nConnection: close\r\n\r\n";
}

} // namespace

TEST(GoogleOAuthLoopbackListener, AnswersEachRequestAndDeliversOnlyARedirectOfItsOwn)
{
    struct Case {
        const char* name;
        QByteArray request;
        int status;  // 0: closed without a reply
        QByteArray body;  // empty: a page, checked by `pageHolds`
        QString pageHolds;
        std::optional<SafeContinuation::Result> delivered;
    };
    const QByteArray state = kState.toLatin1();
    const Case cases[] = {
        {"code", get("/?code=4%2F0AbC-d&state=" + state + "&scope=x"), 200, {}, u"Dezavovuru V Authorized!"_s,
         u"4/0AbC-d"_s},
        {"error", get("/?error=access_denied&state=" + state), 400, {}, u"<strong>access_denied</strong>"_s,
         std::unexpected(CloudError::signingFailed(u"Google OAuth error: access_denied"_s))},
        {"error holding a tag", get("/?state=" + state + "&error=%3Cscript%3Ex%3C%2Fscript%3E"), 400, {},
         u"<strong>&lt;script&gt;x&lt;/script&gt;</strong>"_s,
         std::unexpected(CloudError::signingFailed(u"Google OAuth error: <script>x</script>"_s))},
        {"favicon", get("/favicon.ico"), 404, "Not Found", {}, std::nullopt},
        {"root without a query", get("/"), 400, "Bad Request", {}, std::nullopt},
        {"POST", "POST /?code=x&state=" + state + " HTTP/1.1\r\n\r\n", 400, "Bad Request", {}, std::nullopt},
        {"lower-case get", "get /?code=x&state=" + state + " HTTP/1.1\r\n\r\n", 400, "Bad Request", {}, std::nullopt},
        {"single field", "GET\r\n\r\n", 400, "Bad Request", {}, std::nullopt},
        {"partial request line", "GE", 400, "Bad Request", {}, std::nullopt},
        {"target not a URL", get("/%zz?code=x&state=" + state), 400, "Bad Request", {}, std::nullopt},
        {"empty code", get("/?code=&state=" + state), 200, {}, u"Dezavovuru V Authorized!"_s, u""_s},
        {"code without =", get("/?code&state=" + state), 400, "Bad Request", {}, std::nullopt},
        {"error before code", get("/?error=access_denied&code=c1&state=" + state), 200, {}, u"Authorized!"_s, u"c1"_s},
        {"no state", get("/?code=c1"), 400, "Bad Request", {}, std::nullopt},
        {"other state", get("/?code=c1&state=" + state + "x"), 400, "Bad Request", {}, std::nullopt},
        {"error with another state", get("/?error=access_denied&state=x"), 400, "Bad Request", {}, std::nullopt},
        {"not UTF-8", "GET /?code=\xff\xfe&state=" + state + " HTTP/1.1\r\n\r\n", 0, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        const auto wait = h.start();
        const RawHttpReply reply = h.send(wait, c.request);
        ASSERT_TRUE(reply.connected);
        EXPECT_TRUE(reply.closedByServer);
        if (c.status == 0) {
            EXPECT_FALSE(reply.replied());
        } else {
            const QByteArray reason = c.status == 200 ? "OK" : c.status == 404 ? "Not Found" : "Bad Request";
            EXPECT_EQ(reply.head(), expectedHead(c.status, reason, reply.body().size()));
            if (c.body.isEmpty())
                EXPECT_TRUE(QString::fromUtf8(reply.body()).contains(c.pageHolds)) << reply.body().left(200).data();
            else
                EXPECT_EQ(reply.body(), c.body);
        }
        if (c.delivered) {
            ASSERT_EQ(wait.answers->size(), 1u);
            EXPECT_EQ(wait.answers->front(), *c.delivered);
        } else {
            EXPECT_TRUE(wait.answers->empty());
        }
    }
}

TEST(GoogleOAuthLoopbackListener, PagesAreTheSpecifiedDocumentsWithTheErrorAsText)
{
    const QString success = successPage(), failure = failurePage(u"a&b<c>\"d'e"_s);
    for (const QString& page : {success, failure}) {
        EXPECT_TRUE(page.startsWith(u"<!DOCTYPE html>\n<html lang=\"en\">"_s));
        EXPECT_TRUE(page.contains(u"<meta charset=\"UTF-8\">"_s));
        EXPECT_TRUE(page.contains(u"content=\"width=device-width, initial-scale=1.0\""_s));
        EXPECT_TRUE(page.contains(u"href=\"didorazozavoru://settings/cloud\">Return to Dezavovuru V</a>"_s));
    }
    EXPECT_TRUE(success.contains(u"<title>Dezavovuru V Authorization Successful</title>"_s));
    EXPECT_TRUE(success.contains(u"<div class=\"icon\">✓</div>"_s));
    EXPECT_TRUE(success.contains(u"}, 1000);"_s));
    EXPECT_TRUE(success.contains(u"linear-gradient(135deg, #6366f1 0%, #4f46e5 100%)"_s));
    EXPECT_TRUE(failure.contains(u"<title>Dezavovuru V Authorization Failed</title>"_s));
    EXPECT_TRUE(failure.contains(u"<div class=\"icon\">✕</div>"_s));
    EXPECT_TRUE(failure.contains(u"}, 1500);"_s));
    EXPECT_TRUE(failure.contains(u"Google Drive authorization failed with error: <strong>a&amp;b&lt;c&gt;&quot;d&#39;e"
                                 "</strong>. Please return to Dezavovuru V and try again."_s));
}

TEST(GoogleOAuthLoopbackListener, KeepsListeningUntilTheCodeAndDeliversItOnce)
{
    Harness h;
    const auto wait = h.start();
    const QByteArray state = kState.toLatin1();
    EXPECT_EQ(h.send(wait, get("/favicon.ico")).status(), 404);
    const auto accepted = [&](std::size_t before) {
        return QTest::qWaitFor([&] { return h.scheduler.requested.size() > before; });  // its time limit is set
    };
    {
        QTcpSocket closing;  // connects and closes without a request
        closing.connectToHost(QHostAddress::LocalHost, wait.port);
        ASSERT_TRUE(accepted(h.scheduler.requested.size()));
        closing.disconnectFromHost();
    }
    {
        QTcpSocket silent;  // connects and sends nothing: closed after the connection's own limit
        const std::size_t before = h.scheduler.requested.size();
        silent.connectToHost(QHostAddress::LocalHost, wait.port);
        ASSERT_TRUE(accepted(before));
        h.scheduler.advance(GoogleOAuthLoopbackListener::connectionTimeout);
        EXPECT_TRUE(QTest::qWaitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_EQ(silent.bytesAvailable(), 0);
    }
    EXPECT_TRUE(wait.answers->empty());

    EXPECT_EQ(h.send(wait, get("/?code=first&state=" + state)).status(), 200);
    const RawHttpReply again = h.send(wait, get("/?code=second&state=" + state));
    EXPECT_EQ(again.status(), 200);
    EXPECT_EQ(QString::fromUtf8(again.body()), successPage());
    EXPECT_EQ(h.send(wait, get("/?error=access_denied&state=" + state)).status(), 400);
    h.scheduler.advance(GoogleOAuthLoopbackListener::authorizationTimeout);
    QCoreApplication::processEvents();
    ASSERT_EQ(wait.answers->size(), 1u);
    EXPECT_EQ(wait.answers->front(), u"first"_s);
}

TEST(GoogleOAuthLoopbackListener, AnswersFromTheFirst8192BytesOnly)
{
    Harness h;
    const auto wait = h.start();
    const QByteArray prefix = "GET /?state=" + kState.toLatin1() + "&code=";
    const RawHttpReply reply = h.send(wait, prefix + QByteArray(20000, 'a') + " HTTP/1.1\r\n\r\n");
    EXPECT_EQ(reply.status(), 200);
    ASSERT_EQ(wait.answers->size(), 1u);
    ASSERT_TRUE(wait.answers->front().has_value());
    const QString code = *wait.answers->front();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_LE(code.size(), GoogleOAuthLoopbackListener::maximumRequestBytes - prefix.size());
    EXPECT_EQ(code, QString(code.size(), u'a'));
}

TEST(GoogleOAuthLoopbackListener, TimeLimitEndsTheWaitAndClosesThePort)
{
    Harness h;
    const auto wait = h.start();
    EXPECT_TRUE(acceptsConnections(wait.port));
    {
        QTcpSocket other;  // the loopback of another address family is not listened on
        other.connectToHost(QHostAddress::LocalHostIPv6, wait.port);
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_NE(other.state(), QAbstractSocket::ConnectedState);
    }
    h.scheduler.advance(GoogleOAuthLoopbackListener::authorizationTimeout - 1ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(wait.answers->empty());
    h.scheduler.advance(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wait.answers->empty(); }));
    EXPECT_EQ(wait.answers->front(),
              SafeContinuation::Result(std::unexpected(CloudError::signingFailed(u"Authorization timed out after 120 seconds"_s))));
    EXPECT_FALSE(h.listener.isListening());
    EXPECT_FALSE(acceptsConnections(wait.port));
}

TEST(GoogleOAuthLoopbackListener, NewStartEndsTheEarlierWaitAndOutlivesItsTimeLimit)
{
    Harness h;
    const auto first = h.start(u"first-state"_s);
    h.scheduler.advance(60s);
    const auto second = h.start(u"second-state"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.answers->empty(); }));
    EXPECT_EQ(first.answers->front(), SafeContinuation::Result(std::unexpected(CloudError::signingFailed(
                                          u"Authorization was cancelled because a new one started"_s))));
    EXPECT_FALSE(acceptsConnections(first.port));

    h.scheduler.advance(61s);  // past the first start's limit
    h.listener.stopListener(first.run);
    QCoreApplication::processEvents();
    EXPECT_TRUE(second.answers->empty());
    EXPECT_EQ(h.send(second, get("/?code=c2&state=second-state")).status(), 200);
    ASSERT_EQ(second.answers->size(), 1u);
    EXPECT_EQ(second.answers->front(), u"c2"_s);
    EXPECT_EQ(first.answers->size(), 1u);
}
